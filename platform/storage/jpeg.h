#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/core/image.h"

namespace engine {

/// The image as JPEG bytes at a quality of 1..100 (alpha dropped). Nullopt for an empty image or when
/// encoding fails.
std::optional<std::vector<uint8_t>> EncodeJpeg(const Image& image, int quality = 90);

/// Encodes the image as JPEG and writes it atomically. JPEG has no alpha: meant for opaque pictures.
/// False for an empty image or when encoding or writing fails.
bool SaveJpeg(const Image& image, const std::filesystem::path& file, int quality = 90);

/// Decodes a JPEG file (opaque pixels); nullopt when it is missing or not a valid JPEG.
std::optional<Image> LoadJpeg(const std::filesystem::path& file);

}  // namespace engine
