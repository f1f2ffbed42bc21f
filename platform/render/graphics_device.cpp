#include "platform/render/graphics_device.h"

#include <SDL.h>

#include <algorithm>

#include "platform/core/log.h"

namespace engine {

static_assert(sizeof(Vertex) == sizeof(SDL_Vertex), "Vertex must match SDL_Vertex");

GraphicsDevice::~GraphicsDevice() {
    if (m_renderer) SDL_DestroyRenderer(m_renderer);
    if (m_surface) SDL_FreeSurface(m_surface);
    if (m_window) SDL_DestroyWindow(m_window);
    if (m_mode == GraphicsMode::Window) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool GraphicsDevice::Open(GraphicsMode mode, int width, int height, const std::string& title,
                          std::string& error) {
    m_mode = mode;
    m_width = m_screenWidth = width;
    m_height = m_screenHeight = height;
    if (mode == GraphicsMode::Null) return true;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (mode == GraphicsMode::Headless) {
        CreateSurface();
        if (!m_renderer) {
            error = SDL_GetError();
            return false;
        }
        return true;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return false;
    }
    // Without a display SDL quietly falls back to drivers whose windows nobody sees; unless someone
    // asked for one of those by name, that is no window at all.
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        error = "no display available";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        m_mode = GraphicsMode::Null;
        return false;
    }
    // A portrait window of the reference shape, as tall as the display comfortably allows.
    SDL_Rect usable{0, 0, width, height};
    SDL_GetDisplayUsableBounds(0, &usable);
    float scale = std::min(1.0f, std::min(usable.h * 0.92f / height, usable.w * 0.92f / width));
    int w = std::max(160, int(width * scale)), h = std::max(284, int(height * scale));
    m_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!m_window) {
        error = SDL_GetError();
        return false;
    }
    // SDL's software renderer shows its frames through the window's surface, which SDL by default puts on
    // screen through an OpenGL texture: with no GPU that is a second software rasteriser, slower than
    // the frame itself. The plain X11 (shared-memory) blit is much cheaper; a GPU renderer never uses it.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_ACCELERATED);
    if (!m_renderer) m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
    if (!m_renderer) {
        error = SDL_GetError();
        return false;
    }
    SDL_GetRendererOutputSize(m_renderer, &m_screenWidth, &m_screenHeight);
    SDL_RenderSetLogicalSize(m_renderer, m_width, m_height);
    return true;
}

WindowState GraphicsDevice::windowState() const {
    if (!m_window) return {};
    WindowState state;
    state.fullscreen = (SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_GetWindowSize(m_window, &state.width, &state.height);
    if (state.fullscreen) state = {m_windowedWidth, m_windowedHeight, true};
    return state;
}

void GraphicsDevice::RestoreWindowState(const WindowState& state) {
    if (!m_window) return;
    SDL_Rect usable{0, 0, state.width, state.height};
    SDL_GetDisplayUsableBounds(0, &usable);
    SDL_SetWindowSize(m_window, std::min(state.width, usable.w), std::min(state.height, usable.h));
    SDL_SetWindowPosition(m_window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    if (state.fullscreen != windowState().fullscreen) ToggleFullscreen();
}

void GraphicsDevice::ToggleFullscreen() {
    if (!m_window) return;
    const bool fullscreen = (SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    // The windowed size is kept, so that leaving full screen (or the next launch) gets it back.
    if (!fullscreen) SDL_GetWindowSize(m_window, &m_windowedWidth, &m_windowedHeight);
    SDL_SetWindowFullscreen(m_window, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void GraphicsDevice::CreateSurface() {
    m_surface = SDL_CreateRGBSurfaceWithFormat(0, m_width, m_height, 32, SDL_PIXELFORMAT_RGBA32);
    m_renderer = m_surface ? SDL_CreateSoftwareRenderer(m_surface) : nullptr;
}

void GraphicsDevice::SetResolution(int width, int height) {
    m_width = width;
    m_height = height;
    // Both back ends letterbox the rendering resolution into their own pixels.
    if (m_renderer) SDL_RenderSetLogicalSize(m_renderer, width, height);
}

std::unique_ptr<Texture> GraphicsDevice::CreateTexture(const Image& image) {
    auto texture = std::make_unique<Texture>();
    texture->width = image.width;
    texture->height = image.height;
    Upload(*texture, image);
    return texture;
}

void GraphicsDevice::Upload(Texture& texture, const Image& image) {
    texture.opaque = !image.Empty() && std::all_of(image.pixels.begin(), image.pixels.end(),
                                                   [](uint32_t p) { return Image::A(p) == 255; });
    if (!m_renderer || image.Empty()) return;
    SDL_Texture* t = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                       image.width, image.height);
    if (!t) {
        LogWarning(std::string("texture not created: ") + SDL_GetError());
        return;
    }
    SDL_UpdateTexture(t, nullptr, image.pixels.data(), image.width * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    DestroyTexture(texture);
    texture.width = image.width;
    texture.height = image.height;
    texture.native = t;
}

void GraphicsDevice::DestroyTexture(Texture& texture) {
    if (texture.native) SDL_DestroyTexture(static_cast<SDL_Texture*>(texture.native));
    texture.native = nullptr;
}

void GraphicsDevice::Render(const DrawList& list, Color clear) {
    if (!m_renderer) return;
    SDL_SetRenderDrawColor(m_renderer, math::UnitToByte(clear.r), math::UnitToByte(clear.g),
                           math::UnitToByte(clear.b), 255);
    SDL_RenderClear(m_renderer);
    const auto* vertices = reinterpret_cast<const SDL_Vertex*>(list.vertices().data());
    const uint32_t firstVisible = list.firstVisibleVertex();
    for (DrawBatch b : list.batches()) {
        if (b.firstVertex + b.vertexCount <= firstVisible) continue;
        if (b.firstVertex < firstVisible) {
            b.vertexCount -= firstVisible - b.firstVertex;
            b.firstVertex = firstVisible;
        }
        SDL_Texture* t = b.texture ? static_cast<SDL_Texture*>(b.texture->native) : nullptr;
        if (b.texture && !t) continue;
        // Flat geometry takes the renderer's draw mode (SDL's default, none, would overwrite the
        // pixels with translucent colour); textured geometry takes the texture's.
        SDL_BlendMode mode = b.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD
                             : b.blend == BlendMode::Opaque ? SDL_BLENDMODE_NONE
                                                            : SDL_BLENDMODE_BLEND;
        if (t)
            SDL_SetTextureBlendMode(t, mode);
        else
            SDL_SetRenderDrawBlendMode(m_renderer, mode);
        SDL_RenderGeometry(m_renderer, t, vertices + b.firstVertex, int(b.vertexCount), nullptr, 0);
    }
}

void GraphicsDevice::Present() {
    if (m_renderer && m_mode == GraphicsMode::Window) SDL_RenderPresent(m_renderer);
}

std::optional<Image> GraphicsDevice::ReadPixels() const {
    if (!m_renderer) return std::nullopt;
    if (m_mode == GraphicsMode::Headless) {
        Image image(m_surface->w, m_surface->h);
        SDL_LockSurface(m_surface);
        for (int y = 0; y < m_surface->h; ++y)
            std::copy_n(reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(m_surface->pixels) +
                                                          size_t(y) * size_t(m_surface->pitch)),
                        m_surface->w, image.pixels.begin() + ptrdiff_t(y) * m_surface->w);
        SDL_UnlockSurface(m_surface);
        return image;
    }
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m_renderer, &w, &h);
    Image image(w, h);
    if (SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), w * 4) != 0)
        return std::nullopt;
    return image;
}

}  // namespace engine
