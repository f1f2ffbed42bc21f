#include "platform/render/private/software_rasterizer.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace engine {

namespace {

constexpr uint32_t kOpaque = 0xFF000000u;

// The pixels that the textures' scaled copies hold, all together (textures come and go on any thread).
std::atomic<size_t> g_copiesPixels{0};

/// round(x / 255) for 0 <= x <= 255 * 255.
constexpr uint32_t Div255(uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

/// The colour a primitive multiplies its texels by, premultiplied: r, g and b already carry a.
struct Tint {
    uint32_t r, g, b, a;
    bool plain;  // white and opaque: texels pass unchanged
};

Tint TintOf(const Vertex& v) {
    return {Div255(uint32_t(v.r) * v.a), Div255(uint32_t(v.g) * v.a), Div255(uint32_t(v.b) * v.a), v.a,
            v.r == 255 && v.g == 255 && v.b == 255 && v.a == 255};
}

uint32_t Apply(const Tint& t, uint32_t texel) {
    return Div255((texel & 0xFF) * t.b) | Div255((texel >> 8 & 0xFF) * t.g) << 8 |
           Div255((texel >> 16 & 0xFF) * t.r) << 16 | Div255((texel >> 24) * t.a) << 24;
}

uint32_t FlatPixel(const Tint& t) {
    return t.b | t.g << 8 | t.r << 16 | t.a << 24;
}

/// Premultiplied `src` over `dst`, two channels at a time.
inline uint32_t Over(uint32_t src, uint32_t dst) {
    const uint32_t keep = 255 - (src >> 24);
    if (keep == 0) return src;
    if (keep == 255) return dst;
    uint32_t rb = (dst & 0x00FF00FFu) * keep + 0x00800080u;
    rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    uint32_t g = (dst & 0x0000FF00u) * keep + 0x00008000u;
    g = ((g + ((g >> 8) & 0x0000FF00u)) >> 8) & 0x0000FF00u;
    return (src + (rb | g)) | kOpaque;
}

/// `src` (premultiplied, so already weighed by its alpha) added to `dst`, each channel saturating.
inline uint32_t Add(uint32_t src, uint32_t dst) {
    const uint32_t b = std::min(255u, (src & 0xFF) + (dst & 0xFF));
    const uint32_t g = std::min(255u, (src >> 8 & 0xFF) + (dst >> 8 & 0xFF));
    const uint32_t r = std::min(255u, (src >> 16 & 0xFF) + (dst >> 16 & 0xFF));
    return b | g << 8 | r << 16 | kOpaque;
}

template <BlendMode kBlend>
inline void Put(uint32_t& dst, uint32_t src) {
    if constexpr (kBlend == BlendMode::Opaque)
        dst = src | kOpaque;
    else if constexpr (kBlend == BlendMode::Additive)
        dst = Add(src, dst);
    else
        dst = Over(src, dst);
}

/// Blends `b` into `a` by w / 256, two channels at a time.
inline uint32_t Lerp(uint32_t a, uint32_t b, uint32_t w) {
    const uint32_t rb = (((a & 0x00FF00FFu) * (256 - w) + (b & 0x00FF00FFu) * w) >> 8) & 0x00FF00FFu;
    const uint32_t ag = ((a >> 8 & 0x00FF00FFu) * (256 - w) + (b >> 8 & 0x00FF00FFu) * w) & 0xFF00FF00u;
    return rb | ag;
}

/// Pixels [x0, x1) x [y0, y1).
struct Box {
    int x0, y0, x1, y1;
    bool Empty() const { return x0 >= x1 || y0 >= y1; }
};

/// Keeps a coordinate within what a pixel index can hold; NaN goes to the low end.
float Bounded(float value) {
    constexpr float kFar = 1e8f;
    return std::fmin(std::fmax(value, -kFar), kFar);
}

/// The first pixel whose centre lies at or after `edge`.
int FirstPixel(float edge) {
    return int(std::ceil(Bounded(edge) - 0.5f));
}

uint32_t* Row(const PixelTarget& t, int y) {
    return t.pixels + ptrdiff_t(y) * t.pitch;
}

Box FrameBox(const PixelTarget& t) {
    return {std::max(0, FirstPixel(t.offsetX)), std::max(0, FirstPixel(t.offsetY)),
            std::min(t.width, FirstPixel(t.offsetX + t.frameWidth * t.scale)),
            std::min(t.height, FirstPixel(t.offsetY + t.frameHeight * t.scale))};
}

template <BlendMode kBlend>
void FillBox(const PixelTarget& t, const Box& box, uint32_t src) {
    for (int y = box.y0; y < box.y1; ++y) {
        uint32_t* row = Row(t, y);
        if constexpr (kBlend == BlendMode::Opaque) {
            std::fill(row + box.x0, row + box.x1, src | kOpaque);
        } else {
            for (int x = box.x0; x < box.x1; ++x) Put<kBlend>(row[x], src);
        }
    }
}

/// Where a box's pixels read its texture: (u, v), the texel position at the box's first pixel, steps by
/// du from one pixel to the next across a row and by dv from one row to the next. Each box function says
/// in what units.
template <class T>
struct TexelWalk {
    T u, du, v, dv;
};

/// A copy at the texture's own size, the walk in whole texels: texel (u, v) lands on the box's first
/// pixel, and du and dv are 1 or -1 (-1 for a mirrored sprite).
template <BlendMode kBlend, bool kTinted>
void CopyBox(const PixelTarget& t, const Box& box, const SoftwareTexture& tex, TexelWalk<int> walk,
             const Tint& tint) {
    const int width = box.x1 - box.x0;
    const int firstTexel = std::min(walk.u, walk.u + walk.du * (width - 1));
    for (int y = box.y0; y < box.y1; ++y) {
        uint32_t* row = Row(t, y) + box.x0;
        const int texelRow = walk.v + walk.dv * (y - box.y0);
        if (kBlend == BlendMode::Opaque && !kTinted && walk.du == 1) {
            tex.texels.CopyRow(texelRow, walk.u, width, row);
            continue;
        }
        const uint32_t* src = tex.texels.Row(texelRow, firstTexel, width) + (walk.u - firstTexel);
        for (int x = 0; x < width; ++x) {
            uint32_t texel = src[ptrdiff_t(walk.du) * x];
            if (kBlend != BlendMode::Opaque && (texel >> 24) == 0) continue;
            if constexpr (kTinted) texel = Apply(tint, texel);
            Put<kBlend>(row[x], texel);
        }
    }
}

constexpr int kRunPixels = 256;  // the pixels of a row that a scaled copy works on at a time

/// Texel rows filtered across a run of pixels: the horizontal half of bilinear filtering, kept for the
/// next pixel rows, since a stretched picture samples the same two texel rows for many rows of pixels.
class FilteredRows {
public:
    /// The run of `pixels` pixels whose first samples the texture at u (16.16, from texel centres),
    /// stepping du a pixel. Where each pixel samples is the same on every row, so it is worked out once.
    FilteredRows(const SoftwareTexture& tex, int32_t u, int32_t du, int pixels)
        : m_tex(tex), m_pixels(pixels) {
        const int lastX = tex.width - 1;
        for (int x = 0; x < pixels; ++x, u += du) {
            const int tx = u >> 16;
            m_left[x] = std::clamp(tx, 0, lastX);
            m_right[x] = std::clamp(tx + 1, 0, lastX);
            m_weight[x] = uint32_t(u >> 8) & 0xFF;
        }
        // The columns only move one way: the run reads the texels between its two ends, counted from the
        // first of them.
        m_firstTexel = std::min(m_left[0], m_left[pixels - 1]);
        m_texelCount = std::max(m_right[0], m_right[pixels - 1]) - m_firstTexel + 1;
        for (int x = 0; x < pixels; ++x) {
            m_left[x] -= m_firstTexel;
            m_right[x] -= m_firstTexel;
        }
    }

    /// Texel rows `above` and `below` filtered across the run, reusing what the last call filtered.
    void Get(int above, int below, const uint32_t*& rowAbove, const uint32_t*& rowBelow) {
        int slotAbove = Find(above), slotBelow = Find(below);
        if (slotAbove < 0) slotAbove = Fill(above, slotBelow < 0 ? 0 : 1 - slotBelow);
        if (slotBelow < 0) slotBelow = above == below ? slotAbove : Fill(below, 1 - slotAbove);
        rowAbove = m_rows[slotAbove];
        rowBelow = m_rows[slotBelow];
    }

private:
    int Find(int texelRow) const {
        for (int slot = 0; slot < 2; ++slot)
            if (m_texelRow[slot] == texelRow) return slot;
        return -1;
    }

    int Fill(int texelRow, int slot) {
        const uint32_t* texels = m_tex.texels.Row(texelRow, m_firstTexel, m_texelCount);
        for (int x = 0; x < m_pixels; ++x)
            m_rows[slot][x] = Lerp(texels[m_left[x]], texels[m_right[x]], m_weight[x]);
        m_texelRow[slot] = texelRow;
        return slot;
    }

    const SoftwareTexture& m_tex;
    int m_pixels;
    int m_firstTexel, m_texelCount;
    int m_left[kRunPixels], m_right[kRunPixels];  // the texel columns each pixel filters between
    uint32_t m_weight[kRunPixels];                // and the right one's weight, of 256
    int m_texelRow[2] = {-1, -1};
    uint32_t m_rows[2][kRunPixels];
};

/// A scaled copy, filtered between the four nearest texels. The walk is measured from texel centres, in
/// 16.16 fixed point. Drawn in runs of columns, each filtered across once per texel row it meets.
template <BlendMode kBlend, bool kTinted>
void SampleBox(const PixelTarget& t, const Box& box, const SoftwareTexture& tex, TexelWalk<int32_t> walk,
               const Tint& tint) {
    const int lastY = tex.height - 1;
    for (int runX = box.x0; runX < box.x1; runX += kRunPixels) {
        const int pixels = std::min(kRunPixels, box.x1 - runX);
        FilteredRows filtered(tex, walk.u + walk.du * (runX - box.x0), walk.du, pixels);
        int32_t sv = walk.v;
        for (int y = box.y0; y < box.y1; ++y, sv += walk.dv) {
            const int ty = sv >> 16;
            const uint32_t wy = uint32_t(sv >> 8) & 0xFF;
            const uint32_t *above = nullptr, *below = nullptr;
            filtered.Get(std::clamp(ty, 0, lastY), std::clamp(ty + 1, 0, lastY), above, below);
            uint32_t* row = Row(t, y) + runX;
            // Filtered apart from the blending, so that the compiler does several pixels at a time.
            uint32_t texels[kRunPixels];
            for (int x = 0; x < pixels; ++x) texels[x] = Lerp(above[x], below[x], wy);
            for (int x = 0; x < pixels; ++x) {
                uint32_t texel = texels[x];
                // Clear texels add nothing (premultiplied, their colour is zero too): a glow's empty middle.
                if (kBlend != BlendMode::Opaque && (texel >> 24) == 0) continue;
                if constexpr (kTinted) texel = Apply(tint, texel);
                Put<kBlend>(row[x], texel);
            }
        }
    }
}

/// The texels a scaled copy of `scaling.width` x `scaling.height` pixels blends, filtered and tinted as
/// SampleBox makes them, into `out`, row after row.
template <bool kTinted>
void FilterInto(const SoftwareTexture& tex, const SoftwareTexture::Scaling& scaling, const Tint& tint,
                uint32_t* out) {
    const int lastY = tex.height - 1;
    for (int runX = 0; runX < scaling.width; runX += kRunPixels) {
        const int pixels = std::min(kRunPixels, scaling.width - runX);
        FilteredRows filtered(tex, scaling.u + scaling.du * runX, scaling.du, pixels);
        int32_t sv = scaling.v;
        for (int y = 0; y < scaling.height; ++y, sv += scaling.dv) {
            const int ty = sv >> 16;
            const uint32_t wy = uint32_t(sv >> 8) & 0xFF;
            const uint32_t *above = nullptr, *below = nullptr;
            filtered.Get(std::clamp(ty, 0, lastY), std::clamp(ty + 1, 0, lastY), above, below);
            uint32_t* row = out + ptrdiff_t(y) * scaling.width + runX;
            for (int x = 0; x < pixels; ++x) {
                row[x] = Lerp(above[x], below[x], wy);
                if constexpr (kTinted) row[x] = Apply(tint, row[x]);
            }
        }
    }
}

/// The part of a scaled copy that lands in `box`, the copy's first pixel at (left, top).
template <BlendMode kBlend>
void BlendScaledCopy(const PixelTarget& t, const Box& box, const SoftwareTexture& tex, int left, int top) {
    const int width = tex.scaledAs.width;
    for (int y = box.y0; y < box.y1; ++y) {
        const uint32_t* src = tex.scaled.data() + ptrdiff_t(y - top) * width + (box.x0 - left);
        uint32_t* row = Row(t, y) + box.x0;
        for (int x = 0; x < box.x1 - box.x0; ++x) {
            const uint32_t texel = src[x];
            if (kBlend != BlendMode::Opaque && (texel >> 24) == 0) continue;
            Put<kBlend>(row[x], texel);
        }
    }
}

/// A picture within a hair of its own size, drawn texel for texel: each pixel takes the texel its centre
/// falls in, so one line repeats or drops out where the difference adds up to a texel. Filtering would
/// blur the whole picture by up to half a texel for that line's sake, at three times the cost. The walk
/// is measured from the texture's top-left corner, in 16.16 fixed point.
template <BlendMode kBlend, bool kTinted>
void NearestBox(const PixelTarget& t, const Box& box, const SoftwareTexture& tex, TexelWalk<int32_t> walk,
                const Tint& tint) {
    const int lastX = tex.width - 1, lastY = tex.height - 1;
    int column[kRunPixels];
    // An opaque picture is copied in stretches of texels side by side: between the columns that repeat or
    // drop out, a row of it is one copy.
    int stretchStart[kRunPixels + 1];
    for (int runX = box.x0; runX < box.x1; runX += kRunPixels) {
        const int pixels = std::min(kRunPixels, box.x1 - runX);
        int32_t su = walk.u + walk.du * (runX - box.x0);
        for (int x = 0; x < pixels; ++x, su += walk.du) column[x] = std::clamp(su >> 16, 0, lastX);
        // The columns only move one way: counted from the first of them.
        const int firstTexel = std::min(column[0], column[pixels - 1]);
        const int texelCount = std::max(column[0], column[pixels - 1]) - firstTexel + 1;
        for (int x = 0; x < pixels; ++x) column[x] -= firstTexel;
        int stretches = 0;
        if constexpr (kBlend == BlendMode::Opaque && !kTinted) {
            for (int x = 0; x < pixels; ++x)
                if (x == 0 || column[x] != column[x - 1] + 1) stretchStart[stretches++] = x;
            stretchStart[stretches] = pixels;
        }
        int32_t sv = walk.v;
        for (int y = box.y0; y < box.y1; ++y, sv += walk.dv) {
            const int texelRow = std::clamp(sv >> 16, 0, lastY);
            uint32_t* row = Row(t, y) + runX;
            if constexpr (kBlend == BlendMode::Opaque && !kTinted) {
                for (int i = 0; i < stretches; ++i)
                    tex.texels.CopyRow(texelRow, firstTexel + column[stretchStart[i]],
                                       stretchStart[i + 1] - stretchStart[i], row + stretchStart[i]);
                continue;
            }
            const uint32_t* texels = tex.texels.Row(texelRow, firstTexel, texelCount);
            for (int x = 0; x < pixels; ++x) {
                uint32_t texel = texels[column[x]];
                if (kBlend != BlendMode::Opaque && (texel >> 24) == 0) continue;
                if constexpr (kTinted) texel = Apply(tint, texel);
                Put<kBlend>(row[x], texel);
            }
        }
    }
}

int32_t Fixed(float value) {
    return int32_t(std::lround(value * 65536.0f));
}

/// The walk in 16.16 fixed point, its start moved back by `shift` texels.
TexelWalk<int32_t> Fixed(const TexelWalk<float>& walk, float shift) {
    return {Fixed(walk.u - shift), Fixed(walk.du), Fixed(walk.v - shift), Fixed(walk.dv)};
}

/// A texel step of one a pixel, near enough that the whole span stays on its texels.
bool OwnSize(float step, int pixels) {
    return std::fabs(std::fabs(step) - 1.0f) * float(pixels) < 0.01f;
}

/// A texel step within 1 % of one a pixel: a rendering resolution a line or two off the art's, as the
/// 640 x 1137 that a 1080 x 1920 screen gets.
bool NearOwnSize(float step) {
    return std::fabs(std::fabs(step) - 1.0f) < 0.01f;
}

/// A scaled copy drawn the same way as last time is blended from the copy filtered then, made the second
/// time running it is asked for; any other is filtered as it lands. `whole` is the quad's pixel box
/// before clipping and `from` the walk at its first pixel, in texels from the top-left corner.
template <BlendMode kBlend, bool kTinted>
void DrawScaledBox(const PixelTarget& t, const Box& box, const Box& whole, const SoftwareTexture& tex,
                   TexelWalk<float> walk, TexelWalk<float> from, const Tint& tint) {
    const TexelWalk<int32_t> fixed = Fixed(from, 0.5f);
    const SoftwareTexture::Scaling scaling{fixed.u,
                                           fixed.du,
                                           fixed.v,
                                           fixed.dv,
                                           whole.x1 - whole.x0,
                                           whole.y1 - whole.y0,
                                           kTinted ? FlatPixel(tint) : 0xFFFFFFFFu};
    // Only a copy large enough to be worth it is kept (a picture of a list or a panel, not a potion that
    // bobs), and its memory is had once: a later size that does not fit is filtered as it lands, so that
    // a steady frame allocates nothing.
    // All the copies together hold a megabyte at most: a glow stretched over the whole screen would take
    // three, to save under a millisecond of filtering in the frames that show it.
    constexpr size_t kSmallestCopy = 128 * 128;
    constexpr size_t kAllCopiesPixels = size_t(1) << 18;  // 1 MiB
    const size_t pixels = size_t(scaling.width) * size_t(scaling.height);
    const bool fits = tex.scaled.capacity() == 0 ? g_copiesPixels + pixels <= kAllCopiesPixels
                                                 : pixels <= tex.scaled.capacity();
    if (tex.scaledAs != scaling && tex.lastScaling == scaling && pixels >= kSmallestCopy && fits) {
        if (tex.scaled.capacity() == 0) g_copiesPixels += pixels;
        tex.scaled.resize(pixels);
        FilterInto<kTinted>(tex, scaling, tint, tex.scaled.data());
        tex.scaledAs = scaling;
    }
    tex.lastScaling = scaling;
    if (tex.scaledAs == scaling) return BlendScaledCopy<kBlend>(t, box, tex, whole.x0, whole.y0);
    SampleBox<kBlend, kTinted>(t, box, tex, Fixed(walk, 0.5f), tint);
}

/// The walk in texels, measured from the texture's top-left corner: `walk` at the box's first pixel,
/// `from` at the first pixel of `whole`, the quad's box before clipping.
template <BlendMode kBlend, bool kTinted>
void DrawTexturedBox(const PixelTarget& t, const Box& box, const Box& whole, const SoftwareTexture& tex,
                     TexelWalk<float> walk, TexelWalk<float> from, const Tint& tint) {
    const int w = box.x1 - box.x0, h = box.y1 - box.y0;
    if (OwnSize(walk.du, w) && OwnSize(walk.dv, h)) {
        const TexelWalk<int> texels{int(std::floor(walk.u)), walk.du > 0 ? 1 : -1, int(std::floor(walk.v)),
                                    walk.dv > 0 ? 1 : -1};
        const int endX = texels.u + texels.du * (w - 1), endY = texels.v + texels.dv * (h - 1);
        if (std::min(texels.u, endX) >= 0 && std::max(texels.u, endX) < tex.width &&
            std::min(texels.v, endY) >= 0 && std::max(texels.v, endY) < tex.height)
            return CopyBox<kBlend, kTinted>(t, box, tex, texels, tint);
    }
    if (NearOwnSize(walk.du) && NearOwnSize(walk.dv))
        return NearestBox<kBlend, kTinted>(t, box, tex, Fixed(walk, 0), tint);
    DrawScaledBox<kBlend, kTinted>(t, box, whole, tex, walk, from, tint);
}

bool SamePlace(const Vertex& a, const Vertex& b) {
    return a.x == b.x && a.y == b.y && a.u == b.u && a.v == b.v && a.r == b.r && a.g == b.g && a.b == b.b &&
           a.a == b.a;
}

bool SameColour(const Vertex& a, const Vertex& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

/// Six vertices that are the list's two triangles (0 1 2, 0 2 3) of one upright, upright-mapped quad.
bool IsUprightQuad(const Vertex* q) {
    const Vertex &a = q[0], &b = q[1], &c = q[2], &d = q[5];
    return SamePlace(q[3], a) && SamePlace(q[4], c) && a.y == b.y && c.y == d.y && a.x == d.x && b.x == c.x &&
           a.v == b.v && c.v == d.v && a.u == d.u && b.u == c.u && SameColour(a, b) && SameColour(a, c) &&
           SameColour(a, d);
}

template <BlendMode kBlend>
void DrawQuad(const PixelTarget& t, const Box& frame, const Vertex* q, const SoftwareTexture* tex) {
    float x0 = t.offsetX + q[0].x * t.scale, x1 = t.offsetX + q[1].x * t.scale;
    float y0 = t.offsetY + q[0].y * t.scale, y1 = t.offsetY + q[2].y * t.scale;
    float u0 = q[0].u, u1 = q[1].u, v0 = q[0].v, v1 = q[2].v;
    if (x1 < x0) {
        std::swap(x0, x1);
        std::swap(u0, u1);
    }
    if (y1 < y0) {
        std::swap(y0, y1);
        std::swap(v0, v1);
    }
    if (!std::isfinite(x0 + x1 + y0 + y1)) return;
    const Box whole{FirstPixel(x0), FirstPixel(y0), FirstPixel(x1), FirstPixel(y1)};
    const Box box{std::max(frame.x0, whole.x0), std::max(frame.y0, whole.y0), std::min(frame.x1, whole.x1),
                  std::min(frame.y1, whole.y1)};
    if (box.Empty()) return;
    const Tint tint = TintOf(q[0]);
    if (!tex) return FillBox<kBlend>(t, box, FlatPixel(tint));
    // Texel coordinates at the first pixel's centre, and their step from pixel to pixel.
    const float du = (u1 - u0) * float(tex->width) / (x1 - x0),
                dv = (v1 - v0) * float(tex->height) / (y1 - y0);
    const TexelWalk<float> walk{u0 * float(tex->width) + (float(box.x0) + 0.5f - x0) * du, du,
                                v0 * float(tex->height) + (float(box.y0) + 0.5f - y0) * dv, dv};
    const TexelWalk<float> from{u0 * float(tex->width) + (float(whole.x0) + 0.5f - x0) * du, du,
                                v0 * float(tex->height) + (float(whole.y0) + 0.5f - y0) * dv, dv};
    if (tint.plain)
        DrawTexturedBox<kBlend, false>(t, box, whole, *tex, walk, from, tint);
    else
        DrawTexturedBox<kBlend, true>(t, box, whole, *tex, walk, from, tint);
}

/// Texel coordinates along a row of pixels, 16.16 fixed point: at its first pixel and their step a pixel.
struct Span {
    int32_t u, du, v, dv;
};

template <BlendMode kBlend, bool kTinted>
void SampleNearest(uint32_t* row, int count, const SoftwareTexture& tex, Span span, const Tint& tint) {
    const int lastX = tex.width - 1, lastY = tex.height - 1;
    for (int x = 0; x < count; ++x, span.u += span.du, span.v += span.dv) {
        const int tx = std::clamp(span.u >> 16, 0, lastX), ty = std::clamp(span.v >> 16, 0, lastY);
        uint32_t texel = tex.texels.At(tx, ty);
        if (kBlend != BlendMode::Opaque && (texel >> 24) == 0) continue;
        if constexpr (kTinted) texel = Apply(tint, texel);
        Put<kBlend>(row[x], texel);
    }
}

struct Point {
    float x, y;
};

/// Twice the signed area of (a, b, p): positive when p lies on the inner side of the edge a -> b of a
/// triangle wound the way the rasteriser turns them.
float Edge(Point a, Point b, Point p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

/// A pixel centre exactly on an edge belongs to the triangle only on its top or left edges, so that
/// triangles sharing an edge never both draw it.
bool OwnsEdge(Point a, Point b) {
    const float dy = b.y - a.y;
    return dy < 0 || (dy == 0 && b.x - a.x > 0);
}

template <BlendMode kBlend>
void DrawTriangle(const PixelTarget& t, const Box& frame, const Vertex* v, const SoftwareTexture* tex) {
    const Vertex* in[3] = {&v[0], &v[1], &v[2]};
    Point p[3];
    for (int i = 0; i < 3; ++i) p[i] = {t.offsetX + in[i]->x * t.scale, t.offsetY + in[i]->y * t.scale};
    float area = Edge(p[0], p[1], p[2]);
    if (area == 0 || !std::isfinite(area)) return;
    if (area < 0) {
        std::swap(p[1], p[2]);
        std::swap(in[1], in[2]);
        area = -area;
    }
    const Box box{std::max(frame.x0, FirstPixel(std::min({p[0].x, p[1].x, p[2].x}))),
                  std::max(frame.y0, FirstPixel(std::min({p[0].y, p[1].y, p[2].y}))),
                  std::min(frame.x1, FirstPixel(std::max({p[0].x, p[1].x, p[2].x}))),
                  std::min(frame.y1, FirstPixel(std::max({p[0].y, p[1].y, p[2].y})))};
    if (box.Empty()) return;

    // Edge i faces vertex i; each edge function changes by a constant from pixel to pixel.
    const Point from[3] = {p[1], p[2], p[0]}, to[3] = {p[2], p[0], p[1]};
    float stepX[3], stepY[3];
    bool owns[3];
    for (int i = 0; i < 3; ++i) {
        stepX[i] = -(to[i].y - from[i].y);
        stepY[i] = to[i].x - from[i].x;
        owns[i] = OwnsEdge(from[i], to[i]);
    }
    const Point corner{float(box.x0) + 0.5f, float(box.y0) + 0.5f};
    float rowEdge[3];
    for (int i = 0; i < 3; ++i) rowEdge[i] = Edge(from[i], to[i], corner);

    const Tint tint = TintOf(v[0]);
    const uint32_t flat = FlatPixel(tint);
    // Texel coordinates are the edge functions' weights of the corners' coordinates.
    float texU[3] = {}, texV[3] = {};
    if (tex)
        for (int i = 0; i < 3; ++i) {
            texU[i] = in[i]->u * float(tex->width) / area;
            texV[i] = in[i]->v * float(tex->height) / area;
        }
    auto along = [](const float(&weights)[3], const float(&values)[3]) {
        return weights[0] * values[0] + weights[1] * values[1] + weights[2] * values[2];
    };
    const float duX = along(stepX, texU), dvX = along(stepX, texV);

    auto inside = [&](int x) {
        for (int i = 0; i < 3; ++i) {
            const float e = rowEdge[i] + stepX[i] * float(x - box.x0);
            if (!(e > 0 || (e == 0 && owns[i]))) return false;
        }
        return true;
    };
    for (int y = box.y0; y < box.y1; ++y) {
        // The row's span inside all three edges: first from their slopes, to within a pixel, then exactly.
        int lo = box.x0, hi = box.x1 - 1;
        for (int i = 0; i < 3; ++i) {
            if (stepX[i] > 0)
                lo = std::max(lo, box.x0 + int(std::floor(Bounded(-rowEdge[i] / stepX[i]))));
            else if (stepX[i] < 0)
                hi = std::min(hi, box.x0 + int(std::ceil(Bounded(-rowEdge[i] / stepX[i]))));
        }
        while (lo <= hi && !inside(lo)) ++lo;
        while (hi >= lo && !inside(hi)) --hi;
        if (lo <= hi) {
            uint32_t* row = Row(t, y);
            if (!tex) {
                for (int x = lo; x <= hi; ++x) Put<kBlend>(row[x], flat);
            } else {
                float e[3];
                for (int i = 0; i < 3; ++i) e[i] = rowEdge[i] + stepX[i] * float(lo - box.x0);
                const Span span{Fixed(along(e, texU)), Fixed(duX), Fixed(along(e, texV)), Fixed(dvX)};
                if (tint.plain)
                    SampleNearest<kBlend, false>(row + lo, hi - lo + 1, *tex, span, tint);
                else
                    SampleNearest<kBlend, true>(row + lo, hi - lo + 1, *tex, span, tint);
            }
        }
        for (int i = 0; i < 3; ++i) rowEdge[i] += stepY[i];
    }
}

template <BlendMode kBlend>
void DrawPrimitives(const PixelTarget& t, const Box& frame, const Vertex* v, size_t count,
                    const SoftwareTexture* tex) {
    for (size_t i = 0; i + 3 <= count;) {
        if (i + 6 <= count && IsUprightQuad(v + i)) {
            DrawQuad<kBlend>(t, frame, v + i, tex);
            i += 6;
        } else {
            DrawTriangle<kBlend>(t, frame, v + i, tex);
            i += 3;
        }
    }
}

/// Whether the list's frame is covered by an opaque quad that is drawn (its picture is there).
bool FrameCovered(const DrawList& list) {
    if (!list.frameCovered()) return false;
    const uint32_t first = list.firstVisibleVertex();
    for (const DrawBatch& b : list.batches())
        if (b.firstVertex <= first && first < b.firstVertex + b.vertexCount)
            return !b.texture || b.texture->native;
    return false;
}

}  // namespace

SoftwareTexture::~SoftwareTexture() {
    g_copiesPixels -= scaled.capacity();
}

SoftwareTexture::SoftwareTexture(Image image, TexelStorage storage) : width(image.width), height(image.height) {
    for (uint32_t& p : image.pixels) {
        const uint32_t a = Image::A(p);
        p = Div255(Image::B(p) * a) | Div255(Image::G(p) * a) << 8 | Div255(Image::R(p) * a) << 16 | a << 24;
    }
    texels = TexelRows(std::move(image.pixels), width, height, storage);
}

void RasterizeDrawList(const DrawList& list, Color clear, const PixelTarget& target) {
    const uint32_t background = uint32_t(math::UnitToByte(clear.b)) |
                                uint32_t(math::UnitToByte(clear.g)) << 8 |
                                uint32_t(math::UnitToByte(clear.r)) << 16 | kOpaque;
    const Box frame = FrameBox(target);
    // Under a quad covering the whole frame only the letterbox around the frame shows the background.
    const Box covered = FrameCovered(list) ? frame : Box{0, 0, 0, 0};
    for (int y = 0; y < target.height; ++y) {
        uint32_t* row = Row(target, y);
        if (y < covered.y0 || y >= covered.y1) {
            std::fill_n(row, target.width, background);
        } else {
            std::fill(row, row + covered.x0, background);
            std::fill(row + covered.x1, row + target.width, background);
        }
    }
    const Vertex* vertices = list.vertices().data();
    for (const DrawBatch& batch : list.batches()) {
        const uint32_t first = std::max(batch.firstVertex, list.firstVisibleVertex());
        const uint32_t end = batch.firstVertex + batch.vertexCount;
        if (first >= end) continue;
        const auto* tex =
            batch.texture ? static_cast<const SoftwareTexture*>(batch.texture->native) : nullptr;
        if (batch.texture && !tex) continue;  // its picture is not drawn yet
        const size_t count = end - first;
        switch (batch.blend) {
            case BlendMode::Alpha:
            case BlendMode::SourceAtop:  // picture modes: a frame is drawn over
            case BlendMode::Erase:
                DrawPrimitives<BlendMode::Alpha>(target, frame, vertices + first, count, tex);
                break;
            case BlendMode::Additive:
                DrawPrimitives<BlendMode::Additive>(target, frame, vertices + first, count, tex);
                break;
            case BlendMode::Opaque:
                DrawPrimitives<BlendMode::Opaque>(target, frame, vertices + first, count, tex);
                break;
        }
    }
}

}  // namespace engine
