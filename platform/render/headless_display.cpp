/*
 * Keeps one screen-sized 32-bit frame in memory, which rendering draws into and reading back
 * copies out in RGBA byte order.
 */
#include "platform/render/private/headless_display.h"

#include <SDL.h>

namespace engine {

// Opaque black until the first render.
HeadlessDisplay::HeadlessDisplay(int screenWidth, int screenHeight)
    : RasterDisplay(GraphicsMode::Headless, screenWidth, screenHeight),
      m_pixels(size_t(screenWidth) * size_t(screenHeight), 0xFF000000u) {}

void HeadlessDisplay::Render(const DrawList& list, Color clear) {
    // Rows are packed without padding, so a 640-pixel row has a pitch of 2560 bytes.
    RasterizeDrawList(list, clear, Target(m_pixels.data(), screenWidth(), screenHeight(), screenWidth() * 4));
}

std::optional<Image> HeadlessDisplay::ReadPixels() const {
    Image image(screenWidth(), screenHeight());
    SDL_ConvertPixels(image.width, image.height, RasterPixelFormat(), m_pixels.data(), image.width * 4,
                      SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.width * 4);
    return image;
}

}  // namespace engine
