#include "platform/render/internal/x11_window_watch.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <atomic>

namespace engine::x11_window_watch {

#if defined(SDL_VIDEO_DRIVER_X11)

namespace {

// Xlib keeps one error handler for the whole process, so what it reads is process-wide too.
std::atomic<unsigned long> g_window{0};
std::atomic<bool> g_lost{false};
Display* g_display = nullptr;
XErrorHandler g_previous = nullptr;

int OnXError(Display* display, XErrorEvent* error) {
    const bool aboutTheWindow = error->resourceid != 0 && error->resourceid == g_window.load() &&
                                (error->error_code == BadWindow || error->error_code == BadDrawable);
    if (aboutTheWindow) {
        g_lost = true;
        return 0;
    }
    // Anything else is as serious as it was: SDL's handler, then Xlib's, decide.
    return g_previous ? g_previous(display, error) : 0;
}

}  // namespace

void Watch(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    g_display = info.info.x11.display;
    g_window = info.info.x11.window;
    g_lost = false;
    // SDL puts a handler of its own in place each time its video starts; ours goes on top of it.
    const XErrorHandler current = XSetErrorHandler(OnXError);
    if (current != OnXError) g_previous = current;
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

void Observe(const SDL_SysWMmsg& message) {
    if (message.subsystem != SDL_SYSWM_X11) return;
    const XEvent& event = message.msg.x11.event;
    if (event.type == DestroyNotify && event.xdestroywindow.window == g_window.load()) g_lost = true;
}

bool WindowLost() {
    return g_lost.load();
}

void Release() {
    if (!g_display) return;
    XSync(g_display, False);
    g_display = nullptr;
}

#else

void Watch(SDL_Window*) {}
void Observe(const SDL_SysWMmsg&) {}
bool WindowLost() {
    return false;
}
void Release() {}

#endif

}  // namespace engine::x11_window_watch
