/*
 * Converts between Image and PNG files by way of memory: saving writes to disk only once the
 * encoder has succeeded, and loading reads the whole file before decoding it.
 */
#include "platform/storage/png.h"

#include <vector>

#include "platform/storage/data_folder.h"
#include "platform/storage/internal/image_library.h"
#include "platform/storage/internal/sdl_surface.h"

namespace engine {

bool SavePng(const Image& image, const std::filesystem::path& file) {
    const ImageLibrary* images = ImageLibrary::Load();
    Surface surface = SurfaceOver(image);
    // Tested before the stream is made, so this return has nothing to free.
    if (!images || !surface) return false;
    std::vector<uint8_t> encoded;
    SDL_RWops* stream = OpenBufferStream(encoded);
    if (!stream || images->SavePNG_RW(surface.get(), stream, /*freedst=*/1) != 0) return false;
    // A picture is an ordinary file of the user's, for other programs to open.
    return WriteFileAtomically(file, encoded, FileAccess::UserDefault);
}

std::optional<Image> LoadPng(const std::filesystem::path& file) {
    const ImageLibrary* images = ImageLibrary::Load();
    const std::optional<std::vector<uint8_t>> bytes = ReadFile(file);
    // An empty file stops here, as SDL makes no stream over zero bytes.
    if (!images || !bytes || bytes->empty()) return std::nullopt;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes->data(), int(bytes->size()));
    if (!stream) return std::nullopt;
    Surface decoded(images->LoadTyped_RW(stream, /*freesrc=*/1, "PNG"));
    if (!decoded) return std::nullopt;
    // Copies the pixels out, so `decoded` can free its surface on return.
    return ImageFromSurface(*decoded);
}

}  // namespace engine
