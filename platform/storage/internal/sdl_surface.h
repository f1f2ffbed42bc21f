#pragma once
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/image.h"

// The engine's bridge between Image and SDL surfaces and streams, for the image codecs. Engine-internal:
// it names SDL types.
namespace engine {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// A surface over the image's own pixels (no copy): valid while the image is unchanged. Null for an
/// empty or inconsistent image.
Surface SurfaceOver(const Image& image);

/// The surface's pixels as an Image, whatever the surface's format; nullopt when it cannot be converted.
std::optional<Image> ImageFromSurface(SDL_Surface& surface);

/// A write-only stream that appends what an encoder writes to `buffer`, which must outlive it; closing
/// the stream frees it. Null when SDL cannot make one.
SDL_RWops* OpenBufferStream(std::vector<uint8_t>& buffer);

}  // namespace engine
