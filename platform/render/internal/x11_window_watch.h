#pragma once

struct SDL_Window;
struct SDL_SysWMmsg;

namespace engine {

/// Another program may destroy the game's X11 window outright (`xdotool windowclose` does; a window
/// manager's close button asks first). Xlib's default answer to the errors SDL then runs into is to end
/// the process on the spot, with nothing saved. While a window is watched, an error that names it marks
/// it lost instead, so that the game can quit the usual way; what SDL still asks of the window until
/// then fails harmlessly. Under any other video driver nothing is watched.
namespace x11_window_watch {

/// Watches `window` from now on, in place of any window watched before, and has the window system's
/// own events delivered (SDL_SYSWMEVENT) for Observe.
void Watch(SDL_Window* window);
/// Reads one of the window system's events: the watched window's destruction is seen as it arrives,
/// before anything is drawn into a window that no longer exists.
void Observe(const SDL_SysWMmsg& message);
/// The watched window has been destroyed by someone else.
bool WindowLost();
/// For after SDL_DestroyWindow and before the video subsystem quits: SDL closes the display with
/// Xlib's own handler back in place, so the errors of a lost window are taken in here first.
void Release();

}  // namespace x11_window_watch

}  // namespace engine
