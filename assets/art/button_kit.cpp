/*
 * Paints a button body from back to front, each layer covering part of the last, and lays white
 * icons on top.
 */
#include "assets/art/button_kit.h"

#include <algorithm>

namespace art {

Path DrawButtonBody(Painter& p, float x, float y, float w, float h, float r, float depth,
                    const ButtonColours& c) {
    // Lip and face are equally tall, the lip just sits depth lower: with h 110 and depth 10, both
    // are 100 tall and 10 pixels of lip show.
    float faceH = h - depth;
    Path lip = Path().AddRoundRect(x, y + depth, w, faceH, r);
    SoftShadow(p, lip, {0, 3}, 3, Hex(0x0A0420, 0.45f));
    FillOutlined(p, lip, Paint::Solid(c.lip), 2.2f);
    Path face = Path().AddRoundRect(x, y, w, faceH, r);
    FillOutlined(
        p, face,
        Paint::Linear({0, y}, {0, y + faceH},
                      {{0, c.light}, {0.55f, c.base}, {1, engine::math::Lerp(c.base, c.lip, 0.25f)}}),
        2.2f);
    // Gloss over the upper half and a thin rim of light along the top.
    float inset = std::min(r * 0.35f, 8.0f);
    // The inset stops at 8 pixels, so a radius of 30 leaves the gloss a corner of 22.
    PaintWithin(
        p, face,
        Path().AddRoundRect(x + inset, y + 3, w - inset * 2, faceH * 0.46f, std::max(0.0f, r - inset)),
        Paint::Linear({0, y}, {0, y + faceH * 0.5f}, {1, 1, 1, 0.5f}, {1, 1, 1, 0.08f}));
    PaintWithin(p, face, Path().AddCircle({x + r * 0.62f, y + r * 0.55f}, std::min(r, faceH) * 0.09f),
                Paint::Solid({1, 1, 1, 0.7f}));
    return face;
}

// The same rule fills both copies, so holes in the icon match in its shadow.
void DrawIcon(Painter& p, const Path& icon, const ButtonColours& c, engine::FillRule rule) {
    Path below(Affine::Translate(0, 3));
    below.AddPath(icon);
    p.Fill(below, Paint::Solid(WithAlpha(c.lip, 0.6f)), rule);
    p.Fill(icon, Paint::Solid(Color::White()), rule);
}

}  // namespace art
