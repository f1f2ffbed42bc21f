#include "platform/net/image_decoder.h"

#include <SDL_image.h>

#include <climits>

#include "platform/storage/sdl_surface.h"

namespace engine {

namespace {

SDL_Surface* DecodeAs(ImageFormat format, SDL_RWops* stream) {
    switch (format) {
        case ImageFormat::Png:
            return IMG_LoadPNG_RW(stream);
        case ImageFormat::Jpeg:
            return IMG_LoadJPG_RW(stream);
        case ImageFormat::WebP:
            return IMG_LoadWEBP_RW(stream);
        case ImageFormat::Bmp:
            return IMG_LoadBMP_RW(stream);
    }
    return nullptr;
}

}  // namespace

void PrepareImageDecoders() {
    // SDL_image notes what it has set up in plain globals: done here once, the decoders on the worker
    // only read them.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG | IMG_INIT_WEBP);
}

std::optional<Image> DecodeImage(std::span<const uint8_t> bytes, std::string& error, int maxSide) {
    const std::optional<ImageHeader> header = ReadImageHeader(bytes, error, maxSide);
    if (!header) return std::nullopt;
    if (bytes.size() > size_t(INT_MAX)) {
        error = "the picture is too large";
        return std::nullopt;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    if (!stream) {
        error = SDL_GetError();
        return std::nullopt;
    }
    Surface decoded(DecodeAs(header->format, stream));
    SDL_RWclose(stream);
    if (!decoded) {
        error = std::string("the picture could not be decoded: ") + IMG_GetError();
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
