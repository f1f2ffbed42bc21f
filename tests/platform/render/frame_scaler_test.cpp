#include "platform/render/private/frame_scaler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

using namespace engine;

namespace {

struct Sizes {
    int fromWidth, fromHeight, width, height;
};

// The window's scales of the rendering resolution, cut down: the same size, 1.656 times larger (a
// 1060 x 1884 window), 0.83 times (530 x 942), odd sizes both ways, one texel wide or tall.
constexpr Sizes kSizes[] = {{64, 113, 64, 113}, {64, 113, 106, 188}, {64, 113, 53, 94}, {7, 5, 13, 3},
                            {13, 9, 4, 7},      {1, 9, 5, 17},       {9, 1, 4, 3},      {5, 4, 1, 1}};

/// A picture with room at the end of each row, as a surface's pitch may leave.
struct Picture {
    Picture(int w, int h) : width(w), height(h), stride(w + 3) {
        pixels.resize(size_t(stride) * size_t(height));
    }
    FramePixels view() const { return {pixels.data(), width, height, stride * 4}; }
    uint32_t at(int x, int y) const { return pixels[size_t(y) * size_t(stride) + size_t(x)]; }
    int width, height, stride;
    std::vector<uint32_t> pixels;
};

/// Channel `c` of `from` at the destination pixel (x, y) of a width x height scaling, in doubles: the
/// pixel's centre mapped back onto the source and blended from the four texel centres around it.
int Reference(const Picture& from, int width, int height, int x, int y, int c) {
    const auto tap = [](int d, int fromSize, int size, int& first, int& second, double& t) {
        const double s = std::clamp((d + 0.5) * fromSize / size - 0.5, 0.0, fromSize - 1.0);
        first = int(s);
        second = std::min(first + 1, fromSize - 1);
        t = s - first;
    };
    int x0, x1, y0, y1;
    double tx, ty;
    tap(x, from.width, width, x0, x1, tx);
    tap(y, from.height, height, y0, y1, ty);
    const auto channel = [&](int px, int py) { return double(from.at(px, py) >> 8 * c & 0xFF); };
    const double upper = channel(x0, y0) * (1 - tx) + channel(x1, y0) * tx;
    const double lower = channel(x0, y1) * (1 - tx) + channel(x1, y1) * tx;
    return int(std::lround(upper * (1 - ty) + lower * ty));
}

}  // namespace

TEST(FrameScaler, EveryChannelIsWithinOneOfBilinearFilteringAtEverySize) {
    FrameScaler scaler;  // one for all the sizes, as a window is resized
    std::mt19937 random(7);
    for (const Sizes& s : kSizes) {
        SCOPED_TRACE(testing::Message()
                     << s.fromWidth << "x" << s.fromHeight << " to " << s.width << "x" << s.height);
        Picture from(s.fromWidth, s.fromHeight);
        for (uint32_t& pixel : from.pixels) pixel = uint32_t(random());
        Picture whole(s.width, s.height), strips(s.width, s.height);
        scaler.Scale(from.view(), s.width, s.height, whole.pixels.data(), whole.stride * 4);
        // The same picture made three rows at a time, as a window of another pixel format is.
        for (int y = 0; y < s.height; y += 3)
            scaler.ScaleRows(from.view(), s.width, s.height, y, std::min(3, s.height - y),
                             strips.pixels.data() + size_t(y) * size_t(strips.stride), strips.stride * 4);
        int worst = 0;
        for (int y = 0; y < s.height; ++y)
            for (int x = 0; x < s.width; ++x) {
                ASSERT_EQ(strips.at(x, y), whole.at(x, y)) << "at " << x << "," << y;
                for (int c = 0; c < 4; ++c)
                    worst = std::max(worst, std::abs(int(whole.at(x, y) >> 8 * c & 0xFF) -
                                                     Reference(from, s.width, s.height, x, y, c)));
            }
        EXPECT_LE(worst, 1);
    }
}

TEST(FrameScaler, AUniformColourStaysExactlyUniform) {
    FrameScaler scaler;
    for (const uint32_t colour : {0xFFFFFFFFu, 0xFF80C040u, 0x01FE7F80u, 0u})
        for (const Sizes& s : kSizes) {
            Picture from(s.fromWidth, s.fromHeight), to(s.width, s.height);
            std::fill(from.pixels.begin(), from.pixels.end(), colour);
            scaler.Scale(from.view(), s.width, s.height, to.pixels.data(), to.stride * 4);
            for (int y = 0; y < s.height; ++y)
                for (int x = 0; x < s.width; ++x)
                    ASSERT_EQ(to.at(x, y), colour) << std::hex << colour << " at " << x << "," << y << " of "
                                                   << s.width << "x" << s.height;
        }
}
