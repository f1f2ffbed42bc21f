#include "platform/storage/jpeg.h"

#include <SDL_image.h>

#include <algorithm>

#include "platform/storage/data_folder.h"
#include "platform/storage/sdl_image_codec.h"

namespace engine {

bool SaveJpeg(const Image& image, const std::filesystem::path& file, int quality) {
    const auto encoded = sdl_image::Encode(
        image,
        [](SDL_Surface* surface, SDL_RWops* stream, int q) { return IMG_SaveJPG_RW(surface, stream, 1, q); },
        std::clamp(quality, 1, 100));
    return encoded && WriteFileAtomically(file, *encoded);
}

std::optional<Image> LoadJpeg(const std::filesystem::path& file) {
    return sdl_image::Decode(file, "JPG");
}

}  // namespace engine
