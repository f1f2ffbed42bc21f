#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/core/image.h"
#include "platform/net/image_header.h"

namespace engine {

/// Decodes a picture that came from outside (a server, a cache file). The header is checked first
/// (ReadImageHeader: known format, each side at most `maxSide`), so nothing oversized or unknown reaches
/// a decoder, and only the decoder of the format the header names is used. Nullopt with a reason on
/// failure. Safe to call on any thread.
std::optional<Image> DecodeImage(std::span<const uint8_t> bytes, std::string& error,
                                 int maxSide = kMaxImageSide);

}  // namespace engine
