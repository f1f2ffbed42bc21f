#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/image.h"

namespace engine {

/// The image as JPEG bytes at a quality of 0..100 (alpha dropped). Nullopt for an empty image or when
/// encoding fails.
std::optional<std::vector<uint8_t>> EncodeJpeg(const Image& image, int quality = 90);

}  // namespace engine
