#include "platform/net/private/image_decoder.h"

#include <climits>
#include <cstring>

#include "platform/storage/internal/image_library.h"
#include "platform/storage/internal/sdl_surface.h"

namespace engine {

namespace {

SDL_Surface* DecodeAs(const ImageLibrary& images, ImageFormat format, SDL_RWops* stream) {
    switch (format) {
        case ImageFormat::Png:
            return images.LoadPNG_RW(stream);
        case ImageFormat::Jpeg:
            return images.LoadJPG_RW(stream);
        case ImageFormat::WebP:
            return images.LoadWEBP_RW(stream);
        case ImageFormat::Bmp:
            return images.LoadBMP_RW(stream);
    }
    return nullptr;
}

// SDL_image gives libpng nothing past the end of the bytes without telling it, and libpng then takes
// whatever its buffers still hold for further chunks: a 211-byte PNG whose second chunk claimed 16 MB
// kept it reading for minutes. So a PNG reaches libpng only when every chunk up to IEND lies within
// its bytes.
bool PngChunksFit(std::span<const uint8_t> bytes) {
    constexpr size_t kFraming = 12;  // length, type, CRC
    size_t at = 8;                   // after the signature
    while (bytes.size() - at >= kFraming) {
        const uint8_t* chunk = bytes.data() + at;
        const uint32_t length =
            uint32_t(chunk[0]) << 24 | uint32_t(chunk[1]) << 16 | uint32_t(chunk[2]) << 8 | chunk[3];
        if (length > bytes.size() - at - kFraming) return false;
        at += kFraming + length;
        if (std::memcmp(chunk + 4, "IEND", 4) == 0) return true;
    }
    return false;
}

}  // namespace

std::optional<Image> DecodeImage(std::span<const uint8_t> bytes, std::string& error, int maxSide) {
    const std::optional<ImageHeader> header = ReadImageHeader(bytes, error, maxSide);
    if (!header) return std::nullopt;
    if (bytes.size() > size_t(INT_MAX)) {
        error = "the picture is too large";
        return std::nullopt;
    }
    if (header->format == ImageFormat::Png && !PngChunksFit(bytes)) {
        error = "the picture could not be decoded: its chunks run past its end";
        return std::nullopt;
    }
    const ImageLibrary* images = ImageLibrary::Load();
    if (!images) {
        error = "the picture could not be decoded: there is no picture decoder";
        return std::nullopt;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    if (!stream) {
        error = SDL_GetError();
        return std::nullopt;
    }
    Surface decoded(DecodeAs(*images, header->format, stream));
    SDL_RWclose(stream);
    if (!decoded) {
        error = std::string("the picture could not be decoded: ") + SDL_GetError();
        return std::nullopt;
    }
    // The header spoke for the file; the decoder has the last word on the size it made.
    if (decoded->w > maxSide || decoded->h > maxSide) {
        error = "the decoded picture exceeds its allowed size";
        return std::nullopt;
    }
    std::optional<Image> image = ImageFromSurface(*decoded);
    if (!image) error = std::string("the picture could not be converted: ") + SDL_GetError();
    return image;
}

}  // namespace engine
