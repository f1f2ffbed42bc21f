#include "platform/storage/jpeg.h"

#include <SDL_image.h>

#include "platform/storage/sdl_surface.h"

namespace engine {

std::optional<std::vector<uint8_t>> EncodeJpeg(const Image& image, int quality) {
    Surface surface = SurfaceOver(image);
    if (!surface) return std::nullopt;
    std::vector<uint8_t> encoded;
    SDL_RWops* stream = OpenBufferStream(encoded);
    if (!stream || IMG_SaveJPG_RW(surface.get(), stream, /*freedst=*/1, quality) != 0) return std::nullopt;
    return encoded;
}

}  // namespace engine
