#include "platform/storage/png.h"

#include <SDL_image.h>

#include "platform/storage/data_folder.h"
#include "platform/storage/sdl_image_codec.h"

namespace engine {

bool SavePng(const Image& image, const std::filesystem::path& file) {
    const auto encoded = sdl_image::Encode(
        image,
        [](SDL_Surface* surface, SDL_RWops* stream, int) { return IMG_SavePNG_RW(surface, stream, 1); }, 0);
    return encoded && WriteFileAtomically(file, *encoded);
}

std::optional<Image> LoadPng(const std::filesystem::path& file) {
    return sdl_image::Decode(file, "PNG");
}

}  // namespace engine
