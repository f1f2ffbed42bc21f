/*
 * Finds a picture's format and size from its leading bytes, so that it can be refused before any
 * decoding. ReadImageHeader picks the format by its signature and passes a ByteReader to that
 * format's reader, which returns the stated sides or sets `error`. Readers may return sides of
 * zero or far too large; ReadImageHeader checks both in one place, before the sides become int.
 */
#include "platform/net/image_header.h"

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

// Every read is bounds-checked: these bytes come from a server and may be anything.
class ByteReader {
public:
    explicit ByteReader(std::span<const uint8_t> bytes) : m_bytes(bytes) {}
    // Compares by subtraction so that a huge offset or count cannot wrap. Of 12 bytes, Has(10, 2)
    // holds and Has(10, 3) does not, as only 2 remain.
    bool Has(size_t offset, size_t count) const {
        return offset <= m_bytes.size() && count <= m_bytes.size() - offset;
    }
    // This and the number readers below index without a check: the caller must have passed Has for
    // those bytes first.
    uint8_t U8(size_t at) const { return m_bytes[at]; }
    uint32_t Le16(size_t at) const { return uint32_t(m_bytes[at]) | uint32_t(m_bytes[at + 1]) << 8; }
    uint32_t Be16(size_t at) const { return uint32_t(m_bytes[at]) << 8 | uint32_t(m_bytes[at + 1]); }
    uint32_t Le24(size_t at) const { return Le16(at) | uint32_t(m_bytes[at + 2]) << 16; }
    uint32_t Le32(size_t at) const { return Le16(at) | Le16(at + 2) << 16; }
    uint32_t Be32(size_t at) const { return Be16(at) << 16 | Be16(at + 2); }
    // A literal given as `text` ends at its first NUL, so a pattern containing a zero byte would
    // be compared only up to it.
    bool Matches(size_t at, std::string_view text) const {
        return Has(at, text.size()) && std::memcmp(m_bytes.data() + at, text.data(), text.size()) == 0;
    }

private:
    std::span<const uint8_t> m_bytes;
};

struct Size {
    uint32_t width = 0;
    uint32_t height = 0;
};
using SizeOrNone = std::optional<Size>;

// In the returns below, the assignment to `error` runs first and the comma then yields the
// nullopt.
constexpr const char* kCutShort = "the picture's header is cut short";

SizeOrNone ReadPng(const ByteReader& in, std::string& error) {
    // The signature is followed by the IHDR chunk: length, type, width and height, big-endian.
    if (!in.Has(0, 24)) return error = kCutShort, std::nullopt;
    if (!in.Matches(12, "IHDR")) return error = "the PNG does not start with its IHDR chunk", std::nullopt;
    // Signature, length and type take 8 + 4 + 4 bytes, so the width lies at 16, the height at 20,
    // and both end at 24.
    return Size{in.Be32(16), in.Be32(20)};
}

bool IsJpegFrameHeader(uint8_t marker) {
    // SOF0..SOF15 without DHT (C4), JPG (C8) and DAC (CC), which share the range.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Steps from segment to segment until a frame header gives the size. Each pass returns or moves
// `at` forward by at least 2, so the loop ends with the bytes. For FF D8 FF E0 00 10, the marker
// at 2 puts `at` at 4, and the length of 16 moves it to 20, where the next marker must start.
SizeOrNone ReadJpeg(const ByteReader& in, std::string& error) {
    size_t at = 2;  // after SOI
    for (;;) {
        if (!in.Has(at, 2)) return error = kCutShort, std::nullopt;
        if (in.U8(at) != 0xFF) return error = "the JPEG's segments are malformed", std::nullopt;
        while (in.Has(at + 1, 1) && in.U8(at + 1) == 0xFF) ++at;  // fill bytes
        if (!in.Has(at + 1, 1)) return error = kCutShort, std::nullopt;
        const uint8_t marker = in.U8(at + 1);
        at += 2;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // no length follows
        if (marker == 0x00) return error = "the JPEG's segments are malformed", std::nullopt;
        if (marker == 0xD8 || marker == 0xD9 || marker == 0xDA)
            return error = "the JPEG has no frame header before its image data", std::nullopt;
        if (!in.Has(at, 2)) return error = kCutShort, std::nullopt;
        const uint32_t length = in.Be16(at);
        // The length counts its own two bytes, so a smaller one cannot be true.
        if (length < 2) return error = "the JPEG's segments are malformed", std::nullopt;
        if (IsJpegFrameHeader(marker)) {
            // Length, sample precision, then height and width.
            if (!in.Has(at, 7)) return error = kCutShort, std::nullopt;
            return Size{in.Be16(at + 5), in.Be16(at + 3)};
        }
        at += length;
    }
}

SizeOrNone ReadWebP(const ByteReader& in, std::string& error) {
    constexpr size_t kData = 20;  // after "RIFF", size, "WEBP", the first chunk's type and size
    if (!in.Has(0, kData)) return error = kCutShort, std::nullopt;
    if (in.Matches(12, "VP8 ")) {
        // A key frame's tag, start code, then 14-bit width and height (the top bits are scaling).
        if (!in.Has(kData, 10)) return error = kCutShort, std::nullopt;
        if (!in.Matches(kData + 3, "\x9D\x01\x2A"))
            return error = "the WebP's frame is malformed", std::nullopt;
        // A raw 0x4140 gives 0x0140, which is 320: the mask drops the two scaling bits.
        return Size{in.Le16(kData + 6) & 0x3FFF, in.Le16(kData + 8) & 0x3FFF};
    }
    if (in.Matches(12, "VP8L")) {
        if (!in.Has(kData, 5)) return error = kCutShort, std::nullopt;
        if (in.U8(kData) != 0x2F) return error = "the WebP's frame is malformed", std::nullopt;
        const uint32_t bits = in.Le32(kData + 1);
        // Both sides are stored less one, 14 bits each from the lowest bit up: 0x18C063 holds 99
        // and 99, so the picture is 100 x 100.
        return Size{(bits & 0x3FFF) + 1, ((bits >> 14) & 0x3FFF) + 1};
    }
    if (in.Matches(12, "VP8X")) {
        if (!in.Has(kData, 10)) return error = kCutShort, std::nullopt;
        // The canvas sides, 24 bits each and stored less one, follow four bytes of flags and
        // reserved space.
        return Size{in.Le24(kData + 4) + 1, in.Le24(kData + 7) + 1};
    }
    return error = "the WebP's first chunk is of an unknown kind", std::nullopt;
}

SizeOrNone ReadBmp(const ByteReader& in, std::string& error) {
    if (!in.Has(14, 4)) return error = kCutShort, std::nullopt;
    const uint32_t infoSize = in.Le32(14);
    if (infoSize == 12) {  // the old OS/2 header: unsigned 16-bit sides
        if (!in.Has(18, 4)) return error = kCutShort, std::nullopt;
        return Size{in.Le16(18), in.Le16(20)};
    }
    // From 40 bytes on, the headers keep 32-bit sides at the same offsets.
    if (infoSize < 40) return error = "the BMP's header is of an unknown kind", std::nullopt;
    if (!in.Has(18, 8)) return error = kCutShort, std::nullopt;
    const auto width = int32_t(in.Le32(18));
    const auto height = int32_t(in.Le32(22));  // negative for rows stored top-down
    // Zero sides make ReadImageHeader refuse the picture as having no size.
    if (width <= 0) return Size{0, 0};
    // Negated as unsigned, -480 becomes 480, and the lowest int32_t, which has no positive
    // counterpart, becomes 2147483648 without signed overflow.
    return Size{uint32_t(width), height < 0 ? uint32_t(0) - uint32_t(height) : uint32_t(height)};
}

}  // namespace

std::optional<ImageHeader> ReadImageHeader(std::span<const uint8_t> bytes, std::string& error, int maxSide) {
    const ByteReader in(bytes);
    ImageHeader header;
    SizeOrNone size;
    if (in.Matches(0, "\x89PNG\r\n\x1A\n")) {
        header.format = ImageFormat::Png;
        size = ReadPng(in, error);
    } else if (in.Matches(0, "\xFF\xD8")) {
        header.format = ImageFormat::Jpeg;
        size = ReadJpeg(in, error);
    } else if (in.Matches(0, "RIFF") && in.Matches(8, "WEBP")) {
        header.format = ImageFormat::WebP;
        size = ReadWebP(in, error);
    } else if (in.Matches(0, "BM")) {
        header.format = ImageFormat::Bmp;
        size = ReadBmp(in, error);
    } else {
        error = "the picture is of an unknown format";
        return std::nullopt;
    }
    if (!size) return std::nullopt;
    if (size->width == 0 || size->height == 0) {
        error = "the picture has no size";
        return std::nullopt;
    }
    // A negative `maxSide` would convert to a huge limit; taken as 0, it refuses every picture.
    const auto limit = uint32_t(std::max(maxSide, 0));
    if (size->width > limit || size->height > limit) {
        error = "the picture's size " + std::to_string(size->width) + " x " + std::to_string(size->height) +
                " exceeds " + std::to_string(limit) + " x " + std::to_string(limit);
        return std::nullopt;
    }
    header.width = int(size->width);
    header.height = int(size->height);
    return header;
}

}  // namespace engine
