// The least a launch can cost: a program that links SDL2, as the game does, and exits. bench/compare.sh
// times it beside the game's start-up without a display.
#include <SDL.h>

int main(int, char**) {
    SDL_version version;
    SDL_GetVersion(&version);  // a call, so that the library is linked and loaded
    return version.major == 2 ? 0 : 1;
}
