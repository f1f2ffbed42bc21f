#include "platform/render/internal/x11_window_watch.h"

// A browser page's canvas cannot be destroyed by another program: there is nothing to watch.

namespace engine::x11_window_watch {

void Watch(SDL_Window*) {}
void Observe(const SDL_SysWMmsg&) {}
bool WindowLost() {
    return false;
}
void Release() {}

}  // namespace engine::x11_window_watch
