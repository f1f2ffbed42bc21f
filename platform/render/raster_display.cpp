/*
 * Gives a CPU-drawn display its textures and its drawing target. Pictures become SoftwareTexture
 * objects held by a texture's `native` handle, made directly or through a preparer, and Target
 * fits the frame into a surface for the rasteriser.
 */
#include "platform/render/private/raster_display.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {

void* RasterDisplay::MakeNative(const Image& image) {
    return new SoftwareTexture(image);
}

void RasterDisplay::DestroyTexture(Texture& texture) {
    delete static_cast<SoftwareTexture*>(texture.native);
    texture.native = nullptr;
}

Display::Preparer RasterDisplay::preparer() const {
    // Captures nothing of the display, so the function can run without touching its state.
    return [](Image image) {
        PreparedPicture picture(std::move(image));
        if (picture.image.Empty()) return picture;
        // The texels take over the drawn pixels: one picture's memory, never two.
        picture.native = {new SoftwareTexture(std::move(picture.image)),
                          [](void* texture) { delete static_cast<SoftwareTexture*>(texture); }};
        picture.image = {};
        return picture;
    };
}

PixelTarget RasterDisplay::Target(void* pixels, int width, int height, int pitchBytes) const {
    PixelTarget target;
    target.pixels = static_cast<uint32_t*>(pixels);
    target.width = width;
    target.height = height;
    target.pitch = pitchBytes / 4;
    const float frameWidth = float(this->width()), frameHeight = float(this->height());
    // The smaller ratio shows the whole frame: 100 x 200 in 300 x 400 gives min(3, 2) = 2, with
    // offsetX (300 - 200) / 2 = 50 and offsetY 0.
    target.scale = std::min(float(width) / frameWidth, float(height) / frameHeight);
    target.offsetX = std::floor((float(width) - frameWidth * target.scale) * 0.5f);
    target.offsetY = std::floor((float(height) - frameHeight * target.scale) * 0.5f);
    target.frameWidth = frameWidth;
    target.frameHeight = frameHeight;
    return target;
}

uint32_t RasterPixelFormat() {
    // Blue sits in the low byte, as SoftwareTexture packs it.
    return SDL_PIXELFORMAT_ARGB8888;
}

}  // namespace engine
