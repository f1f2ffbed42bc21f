#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

/// An RGBA picture in memory, 8 bits a channel, straight alpha, rows from the top.
/// A pixel is packed as R | G << 8 | B << 16 | A << 24, so its bytes are R, G, B, A in memory
/// on little-endian machines (SDL_PIXELFORMAT_RGBA32).
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    Image() = default;
    Image(int w, int h, uint32_t fill = 0) : width(w), height(h), pixels(size_t(w) * size_t(h), fill) {}
    bool Empty() const { return width <= 0 || height <= 0; }
    uint32_t& At(int x, int y) { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
    uint32_t At(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }

    static constexpr uint32_t Pack(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
        return uint32_t(r) | uint32_t(g) << 8 | uint32_t(b) << 16 | uint32_t(a) << 24;
    }
    static constexpr uint8_t R(uint32_t p) { return p & 0xFF; }
    static constexpr uint8_t G(uint32_t p) { return (p >> 8) & 0xFF; }
    static constexpr uint8_t B(uint32_t p) { return (p >> 16) & 0xFF; }
    static constexpr uint8_t A(uint32_t p) { return p >> 24; }
};

}  // namespace engine
