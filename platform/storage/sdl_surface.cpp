#include "platform/storage/internal/sdl_surface.h"

#include <cstring>

namespace engine {

namespace {

// Image packs R in the low byte and A in the high byte of each word: SDL's ABGR8888 on any byte order.
constexpr Uint32 kImageFormat = SDL_PIXELFORMAT_ABGR8888;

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

}  // namespace

Surface SurfaceOver(const Image& image) {
    if (image.Empty() || image.pixels.size() != size_t(image.width) * size_t(image.height)) return nullptr;
    // SDL only reads the pixels through this surface, despite the non-const pointer.
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(image.pixels.data()), image.width,
                                                      image.height, 32, image.width * 4, kImageFormat));
}

std::optional<Image> ImageFromSurface(SDL_Surface& surface) {
    Surface converted(SDL_ConvertSurfaceFormat(&surface, kImageFormat, 0));
    if (!converted) return std::nullopt;
    Image image(converted->w, converted->h);
    const auto* rows = static_cast<const uint8_t*>(converted->pixels);
    for (int y = 0; y < image.height; ++y) {
        std::memcpy(&image.At(0, y), rows + size_t(y) * size_t(converted->pitch), size_t(image.width) * 4);
    }
    return image;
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

}  // namespace engine
