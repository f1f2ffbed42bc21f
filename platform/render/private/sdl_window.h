#pragma once
#include <memory>
#include <string>

#include "platform/render/window_state.h"

struct SDL_Window;

namespace engine {

/// The game's window through SDL's video subsystem, which it holds open for as long as it lives: its
/// size and shape, full screen, and whether another program destroyed it. Both window displays draw
/// into one.
class SdlWindow {
public:
    /// A resizable portrait window of the reference shape (`width` x `height`), as tall as the display
    /// comfortably allows and never below half that size; null, with the reason in `error`, where no
    /// window can be opened (also where SDL would fall back to a driver whose windows nobody sees).
    static std::unique_ptr<SdlWindow> Open(int width, int height, const std::string& title,
                                           std::string& error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* get() const { return m_window; }
    /// Once the window is final (making a renderer may have made it anew, without either): its smallest
    /// size, and the watch for its destruction from outside.
    void Finish();

    /// The window's size (when not filling the screen) and whether it fills the screen.
    WindowState state() const;
    /// Sizes beyond the display are clamped to it, and sizes below the window's smallest to that.
    void Restore(const WindowState& state);
    void ToggleFullscreen();
    /// Another program destroyed the window.
    bool lost() const;

private:
    SdlWindow() = default;

    SDL_Window* m_window = nullptr;
    int m_windowedWidth = 0, m_windowedHeight = 0;
    int m_minimumWidth = 0, m_minimumHeight = 0;
};

}  // namespace engine
