/*
 * Fetches from the live window and GL context the strings that the renderer choice judges. Where
 * the X11 question cannot be asked or answered, the window is presumed to have a GPU.
 */
#include "platform/render/private/renderer_probe.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <string_view>
#include <vector>

#include "platform/render/renderer_choice.h"

namespace engine {

bool WindowMayHaveGpu(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    // SDL checks this version and refuses the query if it is unset.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
    int count = 0;
    char** names = XListExtensions(info.info.x11.display, &count);
    if (!names) return true;
    // The views point into `names`, so the list is freed only after the verdict.
    std::vector<std::string_view> extensions(names, names + count);
    const bool mayHaveGpu = X11MayHaveGpu(extensions);
    XFreeExtensionList(names);
    return mayHaveGpu;
#else
    (void)window;
    return true;
#endif
}

std::string CurrentGlRenderer() {
    constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER, without GL's headers
    using GetString = const unsigned char* (*)(unsigned);
    // glGetString needs a current context.
    if (!SDL_GL_GetCurrentContext()) return {};
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* text = getString ? getString(kGlRenderer) : nullptr;
    return text ? reinterpret_cast<const char*>(text) : "";
}

}  // namespace engine
