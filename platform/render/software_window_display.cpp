#include "platform/render/private/software_window_display.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

namespace {

bool RasterFormat(const SDL_Surface& surface) {
    const SDL_PixelFormat& f = *surface.format;
    return f.BytesPerPixel == 4 && f.Rmask == 0x00FF0000u && f.Gmask == 0x0000FF00u && f.Bmask == 0x000000FFu;
}

}  // namespace

SoftwareWindowDisplay::SoftwareWindowDisplay(std::unique_ptr<SdlWindow> window, int width, int height)
    : RasterDisplay(GraphicsMode::Window, width, height), m_window(std::move(window)) {}

std::unique_ptr<SoftwareWindowDisplay> SoftwareWindowDisplay::Open(std::unique_ptr<SdlWindow> window,
                                                                   int width, int height,
                                                                   std::string& error) {
    SDL_Surface* surface = SDL_GetWindowSurface(window->get());
    if (!surface) {
        error = SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<SoftwareWindowDisplay> display(
        new SoftwareWindowDisplay(std::move(window), width, height));
    display->SetScreenSize(surface->w, surface->h);
    // The one-time setting up of its surface is part of opening the window; the first frame, moments
    // later, is the first thing it shows.
    return display;
}

SoftwareWindowDisplay::~SoftwareWindowDisplay() {
    if (m_frame) SDL_FreeSurface(m_frame);
}

SDL_Surface* SoftwareWindowDisplay::FrameSurface(const SDL_Surface& window) {
    const uint32_t format = RasterFormat(window) ? window.format->format : RasterPixelFormat();
    if (m_frame && m_frame->w == width() && m_frame->h == height() && m_frame->format->format == format)
        return m_frame;
    if (m_frame) SDL_FreeSurface(m_frame);
    m_frame = SDL_CreateRGBSurfaceWithFormat(0, width(), height(), 32, format);
    return m_frame;
}

void SoftwareWindowDisplay::Render(const DrawList& list, Color clear) {
    if (windowLost()) return;                                     // nothing left to draw into
    SDL_Surface* window = SDL_GetWindowSurface(m_window->get());  // made anew after the window is resized
    if (!window) return;
    // A frame with nothing in it is its background alone (a scene's first frames): nothing to draw or scale.
    if (list.batches().empty()) {
        SDL_FillRect(window, nullptr,
                     SDL_MapRGB(window->format, math::UnitToByte(clear.r), math::UnitToByte(clear.g),
                                math::UnitToByte(clear.b)));
        return;
    }
    if (window->w == width() && window->h == height() && RasterFormat(*window)) {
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
    const float scale = std::min(float(window->w) / float(width()), float(window->h) / float(height()));
    SDL_Rect view{0, 0, std::max(1, int(float(width()) * scale)), std::max(1, int(float(height()) * scale))};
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
    m_scaler.ScaleInto(*frame, *window, view);
}

void SoftwareWindowDisplay::Present() {
    if (!windowLost()) SDL_UpdateWindowSurface(m_window->get());
}

std::optional<Image> SoftwareWindowDisplay::ReadPixels() const {
    if (windowLost()) return std::nullopt;  // its frame went with it
    SDL_Surface* surface = SDL_GetWindowSurface(m_window->get());
    if (!surface) return std::nullopt;
    Image image(surface->w, surface->h);
    if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
    const int failed =
        SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                          SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.width * 4);
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    if (failed) return std::nullopt;
    return image;
}

}  // namespace engine
