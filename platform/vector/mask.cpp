/*
 * Builds coverage masks from paths or image alpha, combines and resizes them, and blurs masks and
 * images. Both Blur overloads end in BlurPlanar, which runs three box passes in each direction
 * over a float buffer with interleaved channels. The box passes keep running sums, so their cost
 * per pixel does not grow with the radius.
 */
#include "platform/vector/mask.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

/// Box radii for three passes that together approximate a Gaussian of the given sigma.
std::array<int, 3> BoxRadii(float sigma) {
    std::array<int, 3> radii{};
    if (sigma <= 0) return radii;
    // A box of width w has variance (w * w - 1) / 12, so this is the width at which three equal
    // boxes would reach sigma squared. Widths must be odd to stay centred, so the passes mix the
    // odd widths on either side of it. Sigma 2 gives ideal 4.12, lower 3, upper 5 and m 1.5,
    // rounded to 2: widths 3, 3, 5 and radii 1, 1, 2.
    float ideal = std::sqrt(12.0f * sigma * sigma / 3.0f + 1.0f);
    int lower = int(std::floor(ideal));
    if (lower % 2 == 0) --lower;
    int upper = lower + 2;
    float m = (12 * sigma * sigma - 3.0f * lower * lower - 12.0f * lower - 9.0f) / (-4.0f * lower - 4.0f);
    int mLower = int(std::round(m));
    for (int i = 0; i < 3; ++i) radii[size_t(i)] = ((i < mLower ? lower : upper) - 1) / 2;
    return radii;
}

/// One horizontal box pass over a row of `count` pixels with `channels` interleaved values.
void BoxRow(float* data, int count, int channels, int radius, std::vector<float>& scratch) {
    scratch.assign(size_t(count) * size_t(channels), 0);
    float inv = 1.0f / float(2 * radius + 1);
    for (int ch = 0; ch < channels; ++ch) {
        float sum = 0;
        // Primes the sum with the first `radius` values; the main loop adds the value at index
        // `radius` when i is 0. With radius 1, the row 3, 0, 0 becomes 1, 1, 0: the divisor stays
        // 3 at the edge, so missing neighbours count as zero.
        for (int i = 0; i < std::min(radius, count); ++i) sum += data[size_t(i) * channels + ch];
        for (int i = 0; i < count; ++i) {
            int add = i + radius, drop = i - radius - 1;
            if (add < count) sum += data[size_t(add) * channels + ch];
            if (drop >= 0) sum -= data[size_t(drop) * channels + ch];
            // Written to scratch because later steps still subtract the original values behind i.
            scratch[size_t(i) * channels + ch] = sum * inv;
        }
    }
    std::copy(scratch.begin(), scratch.end(), data);
}

/// One vertical box pass, a whole row of running sums at a time so memory is read in order.
void BoxColumns(float* data, int width, int height, int channels, int radius, std::vector<float>& scratch) {
    size_t rowLen = size_t(width) * size_t(channels);
    // One running sum for each value of a row, moved down the picture by the same add and drop
    // rule as BoxRow.
    std::vector<float> sum(rowLen, 0);
    scratch.assign(rowLen * size_t(height), 0);
    float inv = 1.0f / float(2 * radius + 1);
    auto row = [&](int y) { return data + size_t(y) * rowLen; };
    for (int y = 0; y < std::min(radius, height); ++y)
        for (size_t i = 0; i < rowLen; ++i) sum[i] += row(y)[i];
    for (int y = 0; y < height; ++y) {
        int add = y + radius, drop = y - radius - 1;
        if (add < height)
            for (size_t i = 0; i < rowLen; ++i) sum[i] += row(add)[i];
        if (drop >= 0)
            for (size_t i = 0; i < rowLen; ++i) sum[i] -= row(drop)[i];
        float* out = scratch.data() + size_t(y) * rowLen;
        for (size_t i = 0; i < rowLen; ++i) out[i] = sum[i] * inv;
    }
    std::copy(scratch.begin(), scratch.end(), data);
}

void BlurPlanar(float* data, int width, int height, int channels, float sigma) {
    std::vector<float> scratch;
    for (int radius : BoxRadii(sigma)) {
        // A radius of 0 is a box one pixel wide, which changes nothing; a very small sigma gives
        // three of these and leaves the data as it was.
        if (radius <= 0) continue;
        for (int y = 0; y < height; ++y)
            BoxRow(data + size_t(y) * width * channels, width, channels, radius, scratch);
        BoxColumns(data, width, height, channels, radius, scratch);
    }
}

}  // namespace

Mask Mask::FromPath(const Path& path, int width, int height, FillRule rule) {
    Mask m(width, height);
    // Each span holds coverage for x0 up to but not including x1. Pixels that no span reports keep
    // the 0 they were created with.
    RasterizePath(path, rule, width, height, [&m](int y, int x0, int x1, const float* cov) {
        std::copy(cov, cov + (x1 - x0), &m.At(x0, y));
    });
    return m;
}

Mask Mask::FromAlpha(const Image& image) {
    Mask m(image.width, image.height);
    for (size_t i = 0; i < image.pixels.size(); ++i) m.values[i] = Image::A(image.pixels[i]) / 255.0f;
    return m;
}

Mask Mask::Resized(int newWidth, int newHeight) const {
    Mask out(newWidth, newHeight);
    // An empty source has no pixel to read, so the result stays all zero.
    if (width <= 0 || height <= 0) return out;
    float sx = float(width) / float(newWidth), sy = float(height) / float(newHeight);
    for (int y = 0; y < newHeight; ++y) {
        // Maps pixel centres to pixel centres. Halving a height of 4, row 0 lands at 0.5 * 2 - 0.5
        // = 0.5, an even mix of source rows 0 and 1. The clamp repeats the border pixels when
        // enlarging.
        float fy = std::clamp((float(y) + 0.5f) * sy - 0.5f, 0.0f, float(height - 1));
        int y0 = int(fy), y1 = std::min(y0 + 1, height - 1);
        float ty = fy - float(y0);
        for (int x = 0; x < newWidth; ++x) {
            float fx = std::clamp((float(x) + 0.5f) * sx - 0.5f, 0.0f, float(width - 1));
            int x0 = int(fx), x1 = std::min(x0 + 1, width - 1);
            float tx = fx - float(x0);
            float top = At(x0, y0) + (At(x1, y0) - At(x0, y0)) * tx;
            float bottom = At(x0, y1) + (At(x1, y1) - At(x0, y1)) * tx;
            out.At(x, y) = top + (bottom - top) * ty;
        }
    }
    return out;
}

Mask& Mask::Invert() {
    for (float& v : values) v = 1.0f - v;
    return *this;
}

Mask& Mask::Intersect(const Mask& other) {
    // Keeps the loop in bounds only. Values are paired by flat index, so masks of different widths
    // would not line up.
    size_t n = std::min(values.size(), other.values.size());
    for (size_t i = 0; i < n; ++i) values[i] *= other.values[i];
    return *this;
}

Mask& Mask::Union(const Mask& other) {
    size_t n = std::min(values.size(), other.values.size());
    // Coverages 0.6 and 0.7 give 0.7 here, where Intersect gives 0.42.
    for (size_t i = 0; i < n; ++i) values[i] = std::max(values[i], other.values[i]);
    return *this;
}

void Blur(Mask& mask, float sigma) {
    BlurPlanar(mask.values.data(), mask.width, mask.height, 1, sigma);
}

void Blur(Image& image, float sigma) {
    std::vector<float> buf(image.pixels.size() * 4);
    for (size_t i = 0; i < image.pixels.size(); ++i) {
        uint32_t p = image.pixels[i];
        float a = Image::A(p) / 255.0f;
        buf[i * 4 + 0] = Image::R(p) / 255.0f * a;
        buf[i * 4 + 1] = Image::G(p) / 255.0f * a;
        buf[i * 4 + 2] = Image::B(p) / 255.0f * a;
        buf[i * 4 + 3] = a;
    }
    BlurPlanar(buf.data(), image.width, image.height, 4, sigma);
    for (size_t i = 0; i < image.pixels.size(); ++i) {
        float a = buf[i * 4 + 3];
        // Less than half a byte step of alpha is cleared outright, which also keeps the division
        // below away from zero.
        if (a <= 0.5f / 255.0f) {
            image.pixels[i] = 0;
            continue;
        }
        auto ch = [&](int c) { return math::UnitToByte(buf[i * 4 + c] / a); };
        image.pixels[i] = Image::Pack(ch(0), ch(1), ch(2), math::UnitToByte(a));
    }
}

}  // namespace engine
