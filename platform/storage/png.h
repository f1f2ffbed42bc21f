#pragma once
#include <filesystem>
#include <optional>

#include "platform/core/image.h"

namespace engine {

/// Encodes the image as PNG (straight alpha kept) and writes it atomically, readable as the umask allows.
/// False for an empty image or when encoding or writing fails.
bool SavePng(const Image& image, const std::filesystem::path& file);

/// Decodes a PNG file; nullopt when it is missing or not a valid PNG.
std::optional<Image> LoadPng(const std::filesystem::path& file);

}  // namespace engine
