/*
 * Paints paths, coverage masks and pictures into an Image in software, row by row. Fill, FillMask
 * and DrawImage share one pattern: cut the row's columns to the target and the clip, find a
 * premultiplied colour and a coverage for each pixel, and pass them to the blend for the current
 * mode. Stroke becomes a Fill of the line's outline. A clip scales coverage and stays in force for
 * later calls until it is replaced or reset. The target stores straight alpha, so blending onto
 * translucent pixels divides the alpha back out.
 */
#include "platform/vector/painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace engine {
namespace {

using math::UnitToByte;

struct Premul {
    float r = 0, g = 0, b = 0, a = 0;
    uint32_t opaque = 0;  // the packed pixel, for an opaque colour laid down at full coverage
};

// The table is built on the first call. Entry 51 is 0.2 and entry 255 is exactly 1, which the test
// for an opaque destination in BlendPixel relies on.
const std::array<float, 256>& ByteToUnit() {
    static const std::array<float, 256> table = [] {
        std::array<float, 256> t{};
        for (int i = 0; i < 256; ++i) t[size_t(i)] = float(i) / 255.0f;
        return t;
    }();
    return table;
}

Premul ToPremul(Color c) {
    Premul p{c.r * c.a, c.g * c.a, c.b * c.a, c.a};
    // Packed once here so that Fill can store a fully covered opaque pixel without blending. It
    // stays 0 for translucent colours, so read it only when a is at least 1.
    if (c.a >= 1.0f) p.opaque = Image::Pack(UnitToByte(c.r), UnitToByte(c.g), UnitToByte(c.b), 255);
    return p;
}

/// Evaluates a paint along picture rows; gradients come from a table of premultiplied colours.
class PaintSampler {
public:
    // Holds a reference, so the paint must outlive the sampler. A solid paint leaves m_table
    // empty, and Lookup must not be called for it.
    explicit PaintSampler(const Paint& paint) : m_paint(paint) {
        if (paint.kind == Paint::Kind::Solid) {
            m_solid = ToPremul(paint.color);
            return;
        }
        m_table.resize(kTableSize);
        for (int i = 0; i < kTableSize; ++i)
            m_table[size_t(i)] = ToPremul(paint.AtOffset(float(i) / float(kTableSize - 1)));
    }

    /// Colours of pixels x0 .. x0 + count - 1 of row y, sampled at pixel centres.
    void Row(int y, int x0, int count, Premul* out) const {
        const Paint& p = m_paint;
        float py = float(y) + 0.5f;
        switch (p.kind) {
            case Paint::Kind::Solid:
                std::fill(out, out + count, m_solid);
                return;
            case Paint::Kind::Linear: {
                Vector2 d = p.end - p.start;
                float len2 = d.x * d.x + d.y * d.y;
                // Start and end coincide, which leaves no direction to project on. The row takes
                // the colour of offset 0 instead of dividing by zero.
                if (len2 <= 0) {
                    std::fill(out, out + count, m_table.front());
                    return;
                }
                // The pixel centre is projected on the line from start to end. One pixel to the
                // right adds a constant dt: for a horizontal gradient from x 0 to 100, pixel 0
                // gets 0.005 and each next one 0.01 more.
                float t = ((float(x0) + 0.5f - p.start.x) * d.x + (py - p.start.y) * d.y) / len2;
                float dt = d.x / len2;
                for (int i = 0; i < count; ++i, t += dt) out[i] = Lookup(t);
                return;
            }
            case Paint::Kind::Radial: {
                // Dividing by the two radii turns the ellipse into a unit circle. With radiusX 50,
                // a pixel centre 25 to the right of the paint's centre and level with it looks up
                // 0.5.
                float dy = (py - p.start.y) / p.radiusY;
                for (int i = 0; i < count; ++i) {
                    float dx = (float(x0 + i) + 0.5f - p.start.x) / p.radiusX;
                    out[i] = Lookup(std::sqrt(dx * dx + dy * dy));
                }
                return;
            }
        }
    }

private:
    static constexpr int kTableSize = 1024;
    Premul Lookup(float t) const {
        // Clamped to 0..1, so adding a half and truncating rounds correctly.
        int i = int(math::Clamp01(t) * float(kTableSize - 1) + 0.5f);  // NOLINT(bugprone-incorrect-roundings)
        return m_table[size_t(i)];
    }

    const Paint& m_paint;
    Premul m_solid;
    std::vector<Premul> m_table;
};

/// Composites one pixel: r, g, b premultiplied by the coverage-scaled alpha `a`.
template <BlendMode M>
[[gnu::always_inline]] inline void BlendPixel(uint32_t& dst, float r, float g, float b, float a) {
    const auto& unit = ByteToUnit();
    float da = unit[Image::A(dst)];
    if constexpr (M == BlendMode::Alpha) {
        // Nothing of the old pixel shows through, so the result is the source colour itself,
        // divided back to straight alpha. An a of 0 leaves the pixel as it was and avoids a
        // division by zero.
        if (a >= 1.0f || da <= 0.0f) {
            float inv = a > 0 ? 1.0f / a : 0.0f;
            dst = a > 0 ? Image::Pack(UnitToByte(r * inv), UnitToByte(g * inv), UnitToByte(b * inv),
                                      UnitToByte(a))
                        : dst;
            return;
        }
        if (da >= 1.0f) {  // onto an opaque picture: no division needed
            float keep = 1.0f - a;
            dst = Image::Pack(UnitToByte(r + unit[Image::R(dst)] * keep),
                              UnitToByte(g + unit[Image::G(dst)] * keep),
                              UnitToByte(b + unit[Image::B(dst)] * keep), 255);
            return;
        }
        // keep is the share of alpha the old pixel retains. With a 0.5 over da 0.5, keep is 0.25
        // and the new alpha 0.75; the premultiplied sum is divided by 0.75 before packing.
        float keep = da * (1.0f - a);
        float inv = 1.0f / (a + keep);
        dst = Image::Pack(UnitToByte((r + unit[Image::R(dst)] * keep) * inv),
                          UnitToByte((g + unit[Image::G(dst)] * keep) * inv),
                          UnitToByte((b + unit[Image::B(dst)] * keep) * inv), UnitToByte(a + keep));
    } else if constexpr (M == BlendMode::SourceAtop) {
        // Empty pixels stay empty, and the others keep their alpha byte while their colour moves
        // towards the source.
        if (da <= 0) return;
        float keep = 1.0f - a;
        dst = Image::Pack(UnitToByte(r + unit[Image::R(dst)] * keep),
                          UnitToByte(g + unit[Image::G(dst)] * keep),
                          UnitToByte(b + unit[Image::B(dst)] * keep), Image::A(dst));
    } else {
        // The source colour is ignored and its alpha cuts the old one: 1 erased by 0.25 leaves
        // 0.75. The colour bytes survive until no alpha remains, when the whole pixel becomes 0.
        float oa = da * (1.0f - a);
        dst = oa <= 0 ? 0u : (dst & 0x00FFFFFFu) | uint32_t(UnitToByte(oa)) << 24;
    }
}

// The mode is part of the type, so a generic lambda passed to WithBlend is compiled once for each
// blender. The switch on the mode then runs per row or per picture, not per pixel.
template <BlendMode M>
struct Blender {
    static constexpr BlendMode kMode = M;
    [[gnu::always_inline]] void operator()(uint32_t& dst, float r, float g, float b, float a) const {
        BlendPixel<M>(dst, r, g, b, a);
    }
};

template <class B>
constexpr bool IsSourceOver(const B&) {
    return B::kMode == BlendMode::Alpha;
}

/// Runs `body` with the pixel blend of `mode` as a callable, so inner loops are compiled per mode.
template <class Body>
void WithBlend(BlendMode mode, Body&& body) {
    switch (mode) {
        case BlendMode::Alpha:
        case BlendMode::Additive:  // frame modes: a picture is painted over
        case BlendMode::Opaque:
            body(Blender<BlendMode::Alpha>{});
            return;
        case BlendMode::SourceAtop:
            body(Blender<BlendMode::SourceAtop>{});
            return;
        case BlendMode::Erase:
            body(Blender<BlendMode::Erase>{});
            return;
    }
}

}  // namespace

// Replaces an earlier clip instead of intersecting with it.
void Painter::SetClip(Mask clip, int originX, int originY) {
    m_clip = std::move(clip);
    m_clipX = originX;
    m_clipY = originY;
}

void Painter::ClipToPath(const Path& path, FillRule rule) {
    // Only the path's own box is rasterised: pieces of a big picture get small clips.
    Rect b = path.Bounds();
    int x0 = std::clamp(int(std::floor(b.x)), 0, m_target.width),
        y0 = std::clamp(int(std::floor(b.y)), 0, m_target.height);
    // x0 and y0 are the lower limits here, so a path off the target cannot give a negative size. A
    // path from x 10.2 to 15.5 gets columns 10 to 16, the last one spare.
    int x1 = std::clamp(int(std::ceil(b.x + b.width)) + 1, x0, m_target.width);
    int y1 = std::clamp(int(std::ceil(b.y + b.height)) + 1, y0, m_target.height);
    // Moves the box's corner to (0, 0) of the small mask; passing the same x0 and y0 to SetClip
    // puts it back in place.
    Path local(Affine::Translate(-float(x0), -float(y0)));
    local.AddPath(path);
    SetClip(Mask::FromPath(local, x1 - x0, y1 - y0, rule), x0, y0);
}

// Call this before ClipAt, which reads the mask without a range check. x1 is exclusive: columns
// [0, 100) under a clip 20 wide at 30 become [30, 50).
bool Painter::ClipSpan(int y, int& x0, int& x1) const {
    if (!m_clip) return x0 < x1;
    if (y < m_clipY || y >= m_clipY + m_clip->height) return false;
    x0 = std::max(x0, m_clipX);
    x1 = std::min(x1, m_clipX + m_clip->width);
    return x0 < x1;
}

void Painter::Fill(const Path& path, const Paint& paint, FillRule rule) {
    PaintSampler sampler(paint);
    std::vector<Premul> colours;
    RasterizePath(path, rule, m_target.width, m_target.height,
                  [&](int y, int rowX0, int rowX1, const float* cov) {
                      int x0 = rowX0, x1 = rowX1;
                      if (!ClipSpan(y, x0, x1)) return;
                      colours.resize(size_t(x1 - x0));
                      sampler.Row(y, x0, x1 - x0, colours.data());
                      uint32_t* row = &m_target.At(0, y);
                      WithBlend(m_blend, [&](auto blend) {
                          for (int x = x0; x < x1; ++x) {
                              // cov starts at the row's original rowX0 but colours at the narrowed
                              // x0, so the two need different offsets.
                              float k = cov[x - rowX0] * ClipAt(x, y);
                              const Premul& c = colours[size_t(x - x0)];
                              if (k <= 0 || c.a <= 0) continue;
                              // Limited to source-over, because the other modes need the old pixel
                              // even at full coverage.
                              if (IsSourceOver(blend) && k >= 1.0f && c.a >= 1.0f) {
                                  row[x] = c.opaque;  // covers whatever was there
                                  continue;
                              }
                              blend(row[x], c.r * k, c.g * k, c.b * k, c.a * k);
                          }
                      });
                  });
}

void Painter::Stroke(const Path& path, float width, const Paint& paint) {
    if (width <= 0) return;
    Fill(path.Stroked(width), paint, FillRule::NonZero);
}

void Painter::FillMask(const Mask& mask, const Paint& paint, Vector2 offset) {
    int ox = int(std::lround(offset.x)), oy = int(std::lround(offset.y));
    int x0 = std::max(0, ox), x1 = std::min(m_target.width, ox + mask.width);
    int y0 = std::max(0, oy), y1 = std::min(m_target.height, oy + mask.height);
    // Must come before colours is sized, since a negative width cast to size_t would request an
    // enormous vector. An empty range of rows just skips the loop.
    if (x0 >= x1) return;
    PaintSampler sampler(paint);
    std::vector<Premul> colours(size_t(x1 - x0));
    for (int y = y0; y < y1; ++y) {
        int cx0 = x0, cx1 = x1;
        if (!ClipSpan(y, cx0, cx1)) continue;
        // Sampled from x0 rather than the clipped cx0, to match the index x - x0 below.
        sampler.Row(y, x0, x1 - x0, colours.data());
        uint32_t* row = &m_target.At(0, y);
        const float* coverage = mask.values.data() + size_t(y - oy) * size_t(mask.width);
        WithBlend(m_blend, [&](auto blend) {
            for (int x = cx0; x < cx1; ++x) {
                float k = coverage[x - ox] * ClipAt(x, y);
                const Premul& c = colours[size_t(x - x0)];
                if (k <= 0 || c.a <= 0) continue;
                blend(row[x], c.r * k, c.g * k, c.b * k, c.a * k);
            }
        });
    }
}

void Painter::DrawImage(const Image& source, const Affine& place, Color tint) {
    std::optional<Affine> toSource = place.Inverse();
    if (source.Empty() || !toSource) return;  // a picture squashed flat covers nothing
    const auto& unit = ByteToUnit();
    float sw = float(source.width), sh = float(source.height);
    Vector2 corners[4] = {place.Apply({0, 0}), place.Apply({sw, 0}), place.Apply({0, sh}),
                          place.Apply({sw, sh})};
    float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    for (const Vector2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    int x0 = std::max(0, int(std::floor(minX))), x1 = std::min(m_target.width, int(std::ceil(maxX)));
    int y0 = std::max(0, int(std::floor(minY))), y1 = std::min(m_target.height, int(std::ceil(maxY)));
    // The tint is premultiplied because the blend wants colour scaled by the complete alpha. A red
    // texel of alpha 0.5 under a tint of red 0.5, alpha 0.5 gives r 0.125 and a 0.25, which is a
    // straight red of 0.5.
    float tr = tint.r * tint.a, tg = tint.g * tint.a, tb = tint.b * tint.a, ta = tint.a;

    // Premultiplied texel, transparent outside the picture so its border blends off smoothly.
    auto texel = [&](int x, int y) -> Premul {
        if (x < 0 || y < 0 || x >= source.width || y >= source.height) return {};
        uint32_t p = source.At(x, y);
        float a = unit[Image::A(p)];
        return {unit[Image::R(p)] * a, unit[Image::G(p)] * a, unit[Image::B(p)] * a, a};
    };
    bool whole = place.a == 1 && place.b == 0 && place.c == 0 && place.d == 1 &&
                 place.tx == std::floor(place.tx) && place.ty == std::floor(place.ty);
    WithBlend(m_blend, [&](auto blend) {
        if (whole) {
            // Placed at whole pixels without scaling: texels map one to one, no filtering needed.
            int ox = int(place.tx), oy = int(place.ty);
            for (int y = y0; y < y1; ++y) {
                int cx0 = x0, cx1 = x1;
                if (!ClipSpan(y, cx0, cx1)) continue;
                // No bounds check is needed: the target box is the picture's own box cut to the
                // target, so y - oy and x - ox stay inside the source.
                const uint32_t* src = source.pixels.data() + size_t(y - oy) * size_t(source.width);
                uint32_t* row = &m_target.At(0, y);
                for (int x = cx0; x < cx1; ++x) {
                    uint32_t t = src[x - ox];
                    if (Image::A(t) == 0) continue;
                    float k = ClipAt(x, y);
                    if (k <= 0) continue;
                    float a = unit[Image::A(t)] * ta * k;
                    // ca omits the tint's alpha because tr, tg and tb already contain it; using a
                    // here would apply it twice.
                    float ca = unit[Image::A(t)] * k;
                    blend(row[x], unit[Image::R(t)] * ca * tr, unit[Image::G(t)] * ca * tg,
                          unit[Image::B(t)] * ca * tb, a);
                }
            }
            return;
        }
        for (int y = y0; y < y1; ++y) {
            int cx0 = x0, cx1 = x1;
            if (!ClipSpan(y, cx0, cx1)) continue;
            uint32_t* row = &m_target.At(0, y);
            for (int x = cx0; x < cx1; ++x) {
                // Taking off a half makes whole numbers fall on texel centres. For an unscaled
                // picture shifted right by 0.5, target pixel 3 has its centre at 3.5, maps to 3
                // and ends at 2.5, an equal mix of texels 2 and 3.
                Vector2 s = toSource->Apply({float(x) + 0.5f, float(y) + 0.5f}) - Vector2(0.5f, 0.5f);
                // From here outwards the full weight falls on texels outside the picture, so the
                // sample would be transparent.
                if (s.x <= -1 || s.y <= -1 || s.x >= sw || s.y >= sh) continue;
                // floor rather than a plain cast, which would round towards zero: -0.25 must give
                // ix -1 and fx 0.75, so that texel 0 gets three quarters of the weight and the
                // empty one beside it the rest.
                int ix = int(std::floor(s.x)), iy = int(std::floor(s.y));
                float fx = s.x - float(ix), fy = s.y - float(iy);
                Premul p00 = texel(ix, iy), p10 = texel(ix + 1, iy), p01 = texel(ix, iy + 1),
                       p11 = texel(ix + 1, iy + 1);
                float w00 = (1 - fx) * (1 - fy), w10 = fx * (1 - fy), w01 = (1 - fx) * fy, w11 = fx * fy;
                // The four weights add up to 1. Summing premultiplied texels keeps the hidden
                // colour of transparent ones out of the result.
                float a = p00.a * w00 + p10.a * w10 + p01.a * w01 + p11.a * w11;
                float k = ClipAt(x, y);
                if (a * k <= 0) continue;
                float r = p00.r * w00 + p10.r * w10 + p01.r * w01 + p11.r * w11;
                float g = p00.g * w00 + p10.g * w10 + p01.g * w01 + p11.g * w11;
                float b = p00.b * w00 + p10.b * w10 + p01.b * w01 + p11.b * w11;
                blend(row[x], r * tr * k, g * tg * k, b * tb * k, a * ta * k);
            }
        }
    });
}

}  // namespace engine
