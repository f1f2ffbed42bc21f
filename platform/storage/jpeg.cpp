#include "platform/storage/jpeg.h"

#include <SDL_image.h>

#include <algorithm>

#include "platform/storage/data_folder.h"
#include "platform/storage/internal/sdl_surface.h"

namespace engine {

std::optional<std::vector<uint8_t>> EncodeJpeg(const Image& image, int quality) {
    Surface surface = SurfaceOver(image);
    if (!surface) return std::nullopt;
    std::vector<uint8_t> encoded;
    SDL_RWops* stream = OpenBufferStream(encoded);
    if (!stream || IMG_SaveJPG_RW(surface.get(), stream, /*freedst=*/1, std::clamp(quality, 1, 100)) != 0)
        return std::nullopt;
    return encoded;
}

bool SaveJpeg(const Image& image, const std::filesystem::path& file, int quality) {
    const auto encoded = EncodeJpeg(image, quality);
    return encoded && WriteFileAtomically(file, *encoded);
}

std::optional<Image> LoadJpeg(const std::filesystem::path& file) {
    const std::optional<std::vector<uint8_t>> bytes = ReadFile(file);
    if (!bytes || bytes->empty()) return std::nullopt;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes->data(), int(bytes->size()));
    if (!stream) return std::nullopt;
    Surface decoded(IMG_LoadTyped_RW(stream, /*freesrc=*/1, "JPG"));
    if (!decoded) return std::nullopt;
    return ImageFromSurface(*decoded);
}

}  // namespace engine
