#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace engine {

/// The picture formats we accept from outside; anything else is refused unread. GIF is not among them:
/// its decoder passes over a frame it cannot read and scans on byte by byte for another, so the frame it
/// finally allocates for cannot be told from the header.
enum class ImageFormat { Png, Jpeg, WebP, Bmp };

/// What a picture's header says about it, read without decoding any pixels.
struct ImageHeader {
    ImageFormat format = ImageFormat::Png;
    int width = 0;
    int height = 0;
};

/// The largest side we decode: a picture of 4096 x 4096 already takes 64 MiB as RGBA.
inline constexpr int kMaxImageSide = 4096;

/// Reads the format and size from the first bytes of a PNG (IHDR), JPEG (the first frame header),
/// WebP (VP8, VP8L or VP8X) or BMP. Nullopt with a reason when the
/// bytes are of another format, cut short or malformed, or when a side is 0 or larger than `maxSide`.
/// Pure, and safe on any bytes.
std::optional<ImageHeader> ReadImageHeader(std::span<const uint8_t> bytes, std::string& error,
                                           int maxSide = kMaxImageSide);

}  // namespace engine
