#pragma once
#include <filesystem>
#include <optional>

#include "platform/render/window_state.h"

namespace engine {

class Engine;
class Display;
class Input;

/// What a window brings besides its pictures: gamepads, and the size the player left it at, put back
/// when it opens and saved when the session ends.
class WindowSession {
public:
    WindowSession(Display& graphics, const std::filesystem::path& dataFolder);
    ~WindowSession();
    /// Opens gamepads from now on, each plugged in by its added event (those already there too): SDL's
    /// look at the input devices takes milliseconds that the first frame need not wait for.
    void StartGamepads();
    WindowSession(const WindowSession&) = delete;
    WindowSession& operator=(const WindowSession&) = delete;

    /// Why the window's size is not saved; None while nothing failed.
    SaveFailure saveFailure() const { return m_stateFile.failure(); }

private:
    Display& m_graphics;
    WindowStateFile m_stateFile;
    std::optional<WindowState> m_saved;  // what the file held at start
    bool m_gamepads = false;
};

/// Turns the window's events into input, application pause and quit.
void PumpWindowEvents(Engine& engine, Input& input, Display& graphics, bool& windowHidden);
/// Sleeps until the window system has an event or `seconds` have passed.
void WaitForWindowEvent(double seconds);

}  // namespace engine
