#include "platform/render/graphics_device.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/render/internal/x11_window_watch.h"
#include "platform/render/private/software_rasterizer.h"

namespace engine {

// Render hands the vertex array to SDL through a cast, without converting it. The check catches a
// change in size only, so the order and types of the fields must be kept in step by hand.
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex), "Vertex must match SDL_Vertex");

namespace {

// Below half the size it is drawn for, the game's smaller words can no longer be read.
constexpr float kMinimumScale = 0.5f;

// The rasteriser's pixel order, B | G << 8 | R << 16 | A << 24 (X11's usual 32-bit visual).
constexpr uint32_t kRasterFormat = SDL_PIXELFORMAT_ARGB8888;

bool RasterFormat(const SDL_Surface& surface) {
    const SDL_PixelFormat& f = *surface.format;
    return f.BytesPerPixel == 4 && f.Rmask == 0x00FF0000u && f.Gmask == 0x0000FF00u && f.Bmask == 0x000000FFu;
}

}  // namespace

GraphicsDevice::~GraphicsDevice() {
    if (m_renderer) SDL_DestroyRenderer(m_renderer);
    if (m_frame) SDL_FreeSurface(m_frame);
    if (m_window) {
        SDL_DestroyWindow(m_window);
        x11_window_watch::Release();
    }
    if (m_mode == GraphicsMode::Window) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool GraphicsDevice::Open(GraphicsMode mode, int width, int height, const std::string& title,
                          std::string& error) {
    m_mode = mode;
    m_width = m_screenWidth = width;
    m_height = m_screenHeight = height;
    if (mode == GraphicsMode::Null) return true;
    if (mode == GraphicsMode::Headless) {
        m_software = true;
        m_pixels.assign(size_t(width) * size_t(height), 0xFF000000u);
        return true;
    }
    if (!OpenWindow(width, height, title, error)) return false;
    // Both once the window is final: making a renderer may have made it anew, without either.
    SDL_SetWindowMinimumSize(m_window, m_minimumWidth, m_minimumHeight);
    x11_window_watch::Watch(m_window);
    return true;
}

bool GraphicsDevice::OpenWindow(int width, int height, const std::string& title, std::string& error) {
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
    m_minimumWidth = int(float(width) * kMinimumScale);
    m_minimumHeight = int(float(height) * kMinimumScale);
    int w = std::max(m_minimumWidth, int(width * scale)), h = std::max(m_minimumHeight, int(height * scale));
    m_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!m_window) {
        error = SDL_GetError();
        return false;
    }
    // Without a GPU the frames go to the window's own surface, which SDL by default puts on screen through
    // an OpenGL texture: with no GPU that is a second software rasteriser, slower than the frame itself.
    // The plain X11 (shared-memory) blit is much cheaper; a GPU renderer never uses it.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_ACCELERATED);
    SDL_RendererInfo info{};
    if (m_renderer && SDL_GetRendererInfo(m_renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE)) {
        // SDL's software renderer blends pixel by pixel without SIMD and scales every sprite to the window
        // on its own: the engine's rasteriser draws the frame at the window's size instead.
        SDL_DestroyRenderer(m_renderer);
        m_renderer = nullptr;
    }
    if (!m_renderer) {
        SDL_Surface* surface = SDL_GetWindowSurface(m_window);
        if (!surface) {
            error = SDL_GetError();
            return false;
        }
        m_software = true;
        m_screenWidth = surface->w;
        m_screenHeight = surface->h;
        // The window shows black at once, and the one-time setting up of its surface is part of opening it
        // rather than of the first frame.
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
        SDL_UpdateWindowSurface(m_window);
        return true;
    }
    SDL_GetRendererOutputSize(m_renderer, &m_screenWidth, &m_screenHeight);
    SDL_RenderSetLogicalSize(m_renderer, m_width, m_height);
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
    SDL_RenderClear(m_renderer);
    SDL_RenderPresent(m_renderer);
    return true;
}

WindowState GraphicsDevice::windowState() const {
    if (!m_window) return {};
    WindowState state;
    state.fullscreen = (SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_GetWindowSize(m_window, &state.width, &state.height);
    // In full screen SDL reports the size of the filled screen, so the size saved by
    // ToggleFullscreen is returned instead.
    if (state.fullscreen) state = {m_windowedWidth, m_windowedHeight, true};
    return state;
}

void GraphicsDevice::RestoreWindowState(const WindowState& state) {
    if (!m_window) return;
    SDL_Rect usable{0, 0, state.width, state.height};
    SDL_GetDisplayUsableBounds(0, &usable);
    SDL_SetWindowSize(m_window, std::max(m_minimumWidth, std::min(state.width, usable.w)),
                      std::max(m_minimumHeight, std::min(state.height, usable.h)));
    SDL_SetWindowPosition(m_window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    if (state.fullscreen != windowState().fullscreen) ToggleFullscreen();
}

bool GraphicsDevice::windowLost() const {
    return m_window && x11_window_watch::WindowLost();
}

void GraphicsDevice::ToggleFullscreen() {
    if (!m_window) return;
    const bool fullscreen = (SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    // The windowed size is kept, so that leaving full screen (or the next launch) gets it back.
    if (!fullscreen) SDL_GetWindowSize(m_window, &m_windowedWidth, &m_windowedHeight);
    SDL_SetWindowFullscreen(m_window, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void GraphicsDevice::SetResolution(int width, int height) {
    m_width = width;
    m_height = height;
    // Every back end letterboxes the rendering resolution into its own pixels.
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
    if (image.Empty() || (!m_renderer && !m_software)) return;
    void* native = nullptr;
    if (m_software) {
        native = new SoftwareTexture(image);
    } else {
        SDL_Texture* t = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                           image.width, image.height);
        if (!t) {
            LogWarning(std::string("texture not created: ") + SDL_GetError());
            return;
        }
        SDL_UpdateTexture(t, nullptr, image.pixels.data(), image.width * 4);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        native = t;
    }
    DestroyTexture(texture);
    texture.width = image.width;
    texture.height = image.height;
    texture.native = native;
}

void GraphicsDevice::DestroyTexture(Texture& texture) {
    if (!texture.native) return;
    if (m_software)
        delete static_cast<SoftwareTexture*>(texture.native);
    else
        SDL_DestroyTexture(static_cast<SDL_Texture*>(texture.native));
    texture.native = nullptr;
}

PixelTarget GraphicsDevice::Target(void* pixels, int width, int height, int pitchBytes) const {
    PixelTarget target;
    target.pixels = static_cast<uint32_t*>(pixels);
    target.width = width;
    target.height = height;
    target.pitch = pitchBytes / 4;
    target.scale = std::min(float(width) / float(m_width), float(height) / float(m_height));
    target.offsetX = std::floor((float(width) - float(m_width) * target.scale) * 0.5f);
    target.offsetY = std::floor((float(height) - float(m_height) * target.scale) * 0.5f);
    target.frameWidth = float(m_width);
    target.frameHeight = float(m_height);
    return target;
}

SDL_Surface* GraphicsDevice::FrameSurface(const SDL_Surface& window) {
    const uint32_t format = RasterFormat(window) ? window.format->format : kRasterFormat;
    if (m_frame && m_frame->w == m_width && m_frame->h == m_height && m_frame->format->format == format)
        return m_frame;
    if (m_frame) SDL_FreeSurface(m_frame);
    m_frame = SDL_CreateRGBSurfaceWithFormat(0, m_width, m_height, 32, format);
    return m_frame;
}

void GraphicsDevice::RenderToWindowSurface(const DrawList& list, Color clear) {
    SDL_Surface* window = SDL_GetWindowSurface(m_window);  // made anew after the window is resized
    if (!window) return;
    if (window->w == m_width && window->h == m_height && RasterFormat(*window)) {
        if (SDL_MUSTLOCK(window)) SDL_LockSurface(window);
        RasterizeDrawList(list, clear, Target(window->pixels, window->w, window->h, window->pitch));
        if (SDL_MUSTLOCK(window)) SDL_UnlockSurface(window);
        return;
    }
    // Sprites are drawn fastest at their own size: the frame is drawn at the rendering resolution, then
    // scaled into the window once, filtered, instead of filtering every sprite's pixels as they land.
    SDL_Surface* frame = FrameSurface(*window);
    if (!frame) return;
    RasterizeDrawList(list, clear, Target(frame->pixels, frame->w, frame->h, frame->pitch));
    const float scale = std::min(float(window->w) / float(m_width), float(window->h) / float(m_height));
    SDL_Rect view{0, 0, std::max(1, int(float(m_width) * scale)), std::max(1, int(float(m_height) * scale))};
    view.x = (window->w - view.w) / 2;
    view.y = (window->h - view.h) / 2;
    // The letterbox's bars show the background, as a renderer's clear would.
    const uint32_t bars = SDL_MapRGB(window->format, math::UnitToByte(clear.r), math::UnitToByte(clear.g),
                                     math::UnitToByte(clear.b));
    const SDL_Rect around[4] = {{0, 0, window->w, view.y},
                                {0, view.y + view.h, window->w, window->h - view.y - view.h},
                                {0, view.y, view.x, view.h},
                                {view.x + view.w, view.y, window->w - view.x - view.w, view.h}};
    for (const SDL_Rect& bar : around)
        if (bar.w > 0 && bar.h > 0) SDL_FillRect(window, &bar, bars);
    if (frame->format->format == window->format->format)
        SDL_SoftStretchLinear(frame, nullptr, window, &view);
    else
        SDL_BlitScaled(frame, nullptr, window, &view);
}

void GraphicsDevice::Render(const DrawList& list, Color clear) {
    if (windowLost()) return;  // nothing left to draw into
    if (m_software) {
        if (m_window)
            RenderToWindowSurface(list, clear);
        else
            RasterizeDrawList(list, clear,
                              Target(m_pixels.data(), m_screenWidth, m_screenHeight, m_screenWidth * 4));
        return;
    }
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
    if (m_mode != GraphicsMode::Window || windowLost()) return;
    if (m_renderer)
        SDL_RenderPresent(m_renderer);
    else if (m_software)
        SDL_UpdateWindowSurface(m_window);
}

std::optional<Image> GraphicsDevice::ReadPixels() const {
    if (m_software && !m_window) {
        Image image(m_screenWidth, m_screenHeight);
        SDL_ConvertPixels(image.width, image.height, kRasterFormat, m_pixels.data(), image.width * 4,
                          SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.width * 4);
        return image;
    }
    if (windowLost()) return std::nullopt;  // its frame went with it
    if (m_software) {
        SDL_Surface* surface = SDL_GetWindowSurface(m_window);
        if (!surface) return std::nullopt;
        Image image(surface->w, surface->h);
        if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
        const int failed =
            SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels,
                              surface->pitch, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.width * 4);
        if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
        if (failed) return std::nullopt;
        return image;
    }
    if (!m_renderer) return std::nullopt;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m_renderer, &w, &h);
    Image image(w, h);
    if (SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), w * 4) != 0)
        return std::nullopt;
    return image;
}

}  // namespace engine
