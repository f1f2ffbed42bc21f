#include "platform/storage/png.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>
#include <vector>

#include "platform/storage/data_folder.h"

namespace engine {

namespace {

// Image packs R in the low byte and A in the high byte of each word: SDL's ABGR8888 on any byte order.
constexpr Uint32 kImageFormat = SDL_PIXELFORMAT_ABGR8888;

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// A write-only SDL stream that collects what is written in a byte vector, so the encoder never touches
// the destination file.
std::vector<uint8_t>& Buffer(SDL_RWops* stream) {
    return *static_cast<std::vector<uint8_t>*>(stream->hidden.unknown.data1);
}
Sint64 SDLCALL BufferSize(SDL_RWops* stream) {
    return Sint64(Buffer(stream).size());
}
Sint64 SDLCALL BufferSeek(SDL_RWops* stream, Sint64 offset, int whence) {
    // Appending only: the position is always the end, which is all an encoder may ask for.
    const Sint64 end = BufferSize(stream);
    const bool to_end = (whence == RW_SEEK_CUR && offset == 0) || (whence == RW_SEEK_END && offset == 0) ||
                        (whence == RW_SEEK_SET && offset == end);
    return to_end ? end : -1;
}
size_t SDLCALL BufferRead(SDL_RWops*, void*, size_t, size_t) {
    return 0;
}
size_t SDLCALL BufferWrite(SDL_RWops* stream, const void* data, size_t size, size_t count) {
    const auto* bytes = static_cast<const uint8_t*>(data);
    Buffer(stream).insert(Buffer(stream).end(), bytes, bytes + size * count);
    return count;
}
int SDLCALL BufferClose(SDL_RWops* stream) {
    SDL_FreeRW(stream);
    return 0;
}

SDL_RWops* OpenBufferStream(std::vector<uint8_t>& buffer) {
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) return nullptr;
    stream->size = BufferSize;
    stream->seek = BufferSeek;
    stream->read = BufferRead;
    stream->write = BufferWrite;
    stream->close = BufferClose;
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->hidden.unknown.data1 = &buffer;
    return stream;
}

}  // namespace

bool SavePng(const Image& image, const std::filesystem::path& file) {
    if (image.Empty() || image.pixels.size() != size_t(image.width) * size_t(image.height)) return false;
    // SDL only reads the pixels here, despite the non-const pointer.
    Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(image.pixels.data()),
                                                       image.width, image.height, 32, image.width * 4,
                                                       kImageFormat));
    if (!surface) return false;
    std::vector<uint8_t> encoded;
    SDL_RWops* stream = OpenBufferStream(encoded);
    if (!stream || IMG_SavePNG_RW(surface.get(), stream, /*freedst=*/1) != 0) return false;
    // A picture is an ordinary file of the user's, for other programs to open.
    return WriteFileAtomically(file, encoded, FileAccess::UserDefault);
}

std::optional<Image> LoadPng(const std::filesystem::path& file) {
    const std::optional<std::vector<uint8_t>> bytes = ReadFile(file);
    if (!bytes || bytes->empty()) return std::nullopt;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes->data(), int(bytes->size()));
    if (!stream) return std::nullopt;
    Surface decoded(IMG_LoadTyped_RW(stream, /*freesrc=*/1, "PNG"));
    if (!decoded) return std::nullopt;
    Surface converted(SDL_ConvertSurfaceFormat(decoded.get(), kImageFormat, 0));
    if (!converted) return std::nullopt;

    Image image(converted->w, converted->h);
    const auto* rows = static_cast<const uint8_t*>(converted->pixels);
    for (int y = 0; y < image.height; ++y) {
        std::memcpy(&image.At(0, y), rows + size_t(y) * size_t(converted->pitch), size_t(image.width) * 4);
    }
    return image;
}

}  // namespace engine
