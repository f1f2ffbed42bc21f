#include "platform/render/private/sdl_window.h"

#include <SDL.h>

#include <algorithm>

#include "platform/render/internal/x11_window_watch.h"

namespace engine {

namespace {
// Below half the size it is drawn for, the game's smaller words can no longer be read.
constexpr float kMinimumScale = 0.5f;
}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(int width, int height, const std::string& title,
                                           std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<SdlWindow> window(new SdlWindow);  // from here on it quits the video subsystem
    // Without a display SDL quietly falls back to drivers whose windows nobody sees; unless someone
    // asked for one of those by name, that is no window at all.
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        error = "no display available";
        return nullptr;
    }
    // A portrait window of the reference shape, as tall as the display comfortably allows.
    SDL_Rect usable{0, 0, width, height};
    SDL_GetDisplayUsableBounds(0, &usable);
    float scale = std::min(1.0f, std::min(usable.h * 0.92f / height, usable.w * 0.92f / width));
    window->m_minimumWidth = int(float(width) * kMinimumScale);
    window->m_minimumHeight = int(float(height) * kMinimumScale);
    int w = std::max(window->m_minimumWidth, int(width * scale));
    int h = std::max(window->m_minimumHeight, int(height * scale));
    window->m_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window->m_window) {
        error = SDL_GetError();
        return nullptr;
    }
    return window;
}

SdlWindow::~SdlWindow() {
    if (m_window) {
        SDL_DestroyWindow(m_window);
        x11_window_watch::Release();
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindow::Finish() {
    SDL_SetWindowMinimumSize(m_window, m_minimumWidth, m_minimumHeight);
    x11_window_watch::Watch(m_window);
}

WindowState SdlWindow::state() const {
    WindowState state;
    state.fullscreen = (SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_GetWindowSize(m_window, &state.width, &state.height);
    if (state.fullscreen) state = {m_windowedWidth, m_windowedHeight, true};
    return state;
}

void SdlWindow::Restore(const WindowState& state) {
    SDL_Rect usable{0, 0, state.width, state.height};
    SDL_GetDisplayUsableBounds(0, &usable);
    SDL_SetWindowSize(m_window, std::max(m_minimumWidth, std::min(state.width, usable.w)),
                      std::max(m_minimumHeight, std::min(state.height, usable.h)));
    SDL_SetWindowPosition(m_window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    if (state.fullscreen != this->state().fullscreen) ToggleFullscreen();
}

void SdlWindow::ToggleFullscreen() {
    const bool fullscreen = (SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    // The windowed size is kept, so that leaving full screen (or the next launch) gets it back.
    if (!fullscreen) SDL_GetWindowSize(m_window, &m_windowedWidth, &m_windowedHeight);
    SDL_SetWindowFullscreen(m_window, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool SdlWindow::lost() const {
    return x11_window_watch::WindowLost();
}

}  // namespace engine
