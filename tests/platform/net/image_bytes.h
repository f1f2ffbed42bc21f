#pragma once
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>

namespace test_support {

/// Little builders of picture headers, for tests that need a picture to claim a size.
inline std::string Le16(uint32_t v) {
    return {char(v & 0xFF), char((v >> 8) & 0xFF)};
}
inline std::string Le32(uint32_t v) {
    return Le16(v & 0xFFFF) + Le16(v >> 16);
}
inline std::string Be16(uint32_t v) {
    return {char((v >> 8) & 0xFF), char(v & 0xFF)};
}
inline std::string Be32(uint32_t v) {
    return Be16(v >> 16) + Be16(v & 0xFFFF);
}
inline std::string Bytes(std::initializer_list<int> bytes) {
    std::string out;
    for (int b : bytes) out += char(b);
    return out;
}

/// The signature and IHDR of a PNG of that size: enough for its header, nothing to decode.
inline std::string PngHeader(uint32_t width, uint32_t height) {
    return std::string("\x89PNG\r\n\x1A\n", 8) + Be32(13) + "IHDR" + Be32(width) + Be32(height) +
           Bytes({8, 6, 0, 0, 0});
}

inline std::span<const uint8_t> AsBytes(const std::string& s) {
    return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

}  // namespace test_support
