// The least a first frame in a window can cost: SDL's video started, one window of the game's size opened
// and one frame presented, as the game presents it where no GPU is (the window's own surface, put on
// screen without OpenGL), then SDL shut down. bench/compare.sh times it beside the game's first frame.
#include <SDL.h>

#include <algorithm>

int main(int, char**) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    // The game's portrait window: its reference shape, as tall as the display comfortably allows.
    constexpr int kWidth = 640, kHeight = 1136;
    SDL_Rect usable{0, 0, kWidth, kHeight};
    SDL_GetDisplayUsableBounds(0, &usable);
    const float scale = std::min(1.0f, std::min(usable.h * 0.92f / kHeight, usable.w * 0.92f / kWidth));
    SDL_Window* window =
        SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(kWidth * scale),
                         int(kHeight * scale), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
    const bool shown = surface && SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0)) == 0 &&
                       SDL_UpdateWindowSurface(window) == 0;
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
    return shown ? 0 : 1;
}
