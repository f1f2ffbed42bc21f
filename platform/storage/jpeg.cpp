/*
 * Converts between Image and JPEG files, with a memory buffer between codec and disk both ways.
 * Saving encodes the whole picture before the file is touched, so a failed encode leaves an
 * earlier file as it was.
 */
#include "platform/storage/jpeg.h"

#include <algorithm>

#include "platform/storage/data_folder.h"
#include "platform/storage/internal/image_library.h"
#include "platform/storage/internal/sdl_surface.h"

namespace engine {

std::optional<std::vector<uint8_t>> EncodeJpeg(const Image& image, int quality) {
    const ImageLibrary* images = ImageLibrary::Load();
    Surface surface = SurfaceOver(image);
    if (!images || !surface) return std::nullopt;
    std::vector<uint8_t> encoded;
    SDL_RWops* stream = OpenBufferStream(encoded);
    // The saver closes the stream, which frees it but leaves `encoded` intact. A quality of 0 is
    // encoded as 1, and 250 as 100.
    if (!stream || images->SaveJPG_RW(surface.get(), stream, /*freedst=*/1, std::clamp(quality, 1, 100)) != 0)
        return std::nullopt;
    return encoded;
}

bool SaveJpeg(const Image& image, const std::filesystem::path& file, int quality) {
    const auto encoded = EncodeJpeg(image, quality);
    return encoded && WriteFileAtomically(file, *encoded);
}

std::optional<Image> LoadJpeg(const std::filesystem::path& file) {
    const ImageLibrary* images = ImageLibrary::Load();
    const std::optional<std::vector<uint8_t>> bytes = ReadFile(file);
    if (!images || !bytes || bytes->empty()) return std::nullopt;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes->data(), int(bytes->size()));
    if (!stream) return std::nullopt;
    // The stream reads straight from `bytes`, which must outlive this call.
    Surface decoded(images->LoadTyped_RW(stream, /*freesrc=*/1, "JPG"));
    if (!decoded) return std::nullopt;
    return ImageFromSurface(*decoded);
}

}  // namespace engine
