#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/core/image.h"

struct SDL_Surface;
struct SDL_RWops;

// The storage layer's bridge to SDL_image's encoders and decoders; not for use outside platform/storage.
namespace engine::sdl_image {

/// An SDL_image saver writing the surface to a stream it closes; 0 on success, as SDL_image's are.
using Saver = int (*)(SDL_Surface* surface, SDL_RWops* stream, int quality);

/// The image's encoded bytes through one of SDL_image's savers; nullopt for an empty image or when
/// encoding fails. Encodes into memory, so a failure never leaves a half-written file behind.
std::optional<std::vector<uint8_t>> Encode(const Image& image, Saver save, int quality);

/// Decodes a file that must be of SDL_image's `type` ("PNG", "JPG"); nullopt when it is missing or not a
/// valid picture of that type.
std::optional<Image> Decode(const std::filesystem::path& file, const char* type);

}  // namespace engine::sdl_image
