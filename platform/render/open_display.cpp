#include "platform/render/internal/open_display.h"

#include <SDL.h>

#include "platform/core/log.h"
#include "platform/render/private/gpu_window_display.h"
#include "platform/render/private/headless_display.h"
#include "platform/render/private/renderer_probe.h"
#include "platform/render/renderer_choice.h"
#include "platform/render/internal/null_display.h"
#include "platform/render/private/software_window_display.h"

namespace engine {

namespace {

// SDL's renderer for the window where a GPU draws it; null where it would draw in software. A renderer
// named in SDL_RENDER_DRIVER is made as asked, and only SDL's own software one is turned down.
SDL_Renderer* GpuRenderer(SDL_Window* window) {
    // Without a GPU the frames go to the window's own surface, which SDL by default puts on screen through
    // an OpenGL texture: with no GPU that is a second software rasteriser, slower than the frame itself.
    // The plain X11 (shared-memory) blit is much cheaper; a GPU renderer never uses it.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    const bool forced = asked && *asked;
    if (!forced && !WindowMayHaveGpu(window)) return nullptr;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    SDL_RendererInfo info{};
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0) return renderer;
    const std::string glRenderer = forced ? "" : CurrentGlRenderer();
    if (RendererHasGpu({info.name ? info.name : "", (info.flags & SDL_RENDERER_SOFTWARE) != 0, glRenderer}))
        return renderer;
    SDL_DestroyRenderer(renderer);
    return nullptr;
}

std::unique_ptr<Display> OpenWindowDisplay(int width, int height, const std::string& title,
                                           std::string& error) {
    std::unique_ptr<SdlWindow> window = SdlWindow::Open(width, height, title, error);
    if (!window) return nullptr;
    SdlWindow& opened = *window;
    std::unique_ptr<Display> display;
    if (SDL_Renderer* renderer = GpuRenderer(window->get())) {
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(renderer, &info);
        LogInfo(std::string("display: a window drawn by SDL's ") + (info.name ? info.name : "") +
                " renderer");
        display = std::make_unique<GpuWindowDisplay>(std::move(window), renderer, width, height);
    } else {
        LogInfo("display: a window drawn by the engine's rasteriser (no GPU behind SDL's renderer here)");
        display = SoftwareWindowDisplay::Open(std::move(window), width, height, error);
    }
    if (display) opened.Finish();
    return display;
}

}  // namespace

std::unique_ptr<Display> OpenDisplay(GraphicsMode mode, int width, int height, const std::string& title,
                                     std::string& error) {
    switch (mode) {
        case GraphicsMode::Window:
            return OpenWindowDisplay(width, height, title, error);
        case GraphicsMode::Headless:
            return std::make_unique<HeadlessDisplay>(width, height);
        case GraphicsMode::Null:
            break;
    }
    return std::make_unique<NullDisplay>(width, height);
}

}  // namespace engine
