/*
 * Paints the pictures laid over play: the pause button, the gauge in three layers, the double-jump
 * edge glow and the "+3" with its burst. Each maker builds its own image, paints it from back to
 * front and returns it, keeping nothing between calls. The gauge frame and fill share one canvas
 * size, one track and one division into fifths, so they line up when stacked. The edge glow is
 * worked out pixel by pixel instead of with the painter.
 */
#include "assets/art/hud_art.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "assets/art/art_kit.h"
#include "assets/art/stroke_font.h"

namespace art {
namespace {

// On the 300 x 50 gauge the track covers x 9 to 291 and y 11 to 39.
constexpr float kTrackX = 9, kTrackY = 11, kTrackW = kGaugeWidth - 18, kTrackH = kGaugeHeight - 22;

Path TrackPath() {
    return Path().AddRoundRect(kTrackX, kTrackY, kTrackW, kTrackH, kTrackH * 0.5f);
}

/// The double-jump glow: strongest at the screen's edges, rippling along them with `phase`. It changes
/// slowly across the screen, so it is drawn at a fraction of the screen's size and stretched over it: each
/// pixel holds the glow at the middle of the screen pixels it covers.
Image MakeEdgeGlow(float phase) {
    Image img(kEdgeGlowWidth, kEdgeGlowHeight);
    const float falloff = 46.0f;      // screen pixels for the glow to fade to a third
    const float strength = 0.6f;      // alpha at the very edge
    const float ripple = 0.07f;       // how much the two frames differ: kept small on purpose
    const float wavelength = 180.0f;  // screen pixels between ripple crests along an edge
    const Color edge = Hex(0xFFE9A0), deep = Hex(0xFF4FC0);
    // At six falloffs one edge's glow is 0.6 * e^-6, about 0.0015, less than half a byte step of
    // alpha, so the loop can skip the clear middle.
    const float w = kScreenWidth, h = kScreenHeight, reach = falloff * 6;
    // Taken from the widths but used for y as well, so the picture must keep the screen's
    // proportions or the bottom glow lands in the wrong place.
    const float scale = float(kScreenWidth) / float(kEdgeGlowWidth);
    auto fade = [&](float d) { return strength * std::exp(-d / falloff); };
    auto wave = [&](float s) {
        return 1.0f + ripple * std::sin(2.0f * engine::math::kPi * s / wavelength + phase);
    };
    for (int y = 0; y < kEdgeGlowHeight; ++y) {
        for (int x = 0; x < kEdgeGlowWidth; ++x) {
            const float sx = (float(x) + 0.5f) * scale, sy = (float(y) + 0.5f) * scale;
            const float dl = sx, dr = w - sx, dt = sy, db = h - sy;
            const float nearest = std::min({dl, dr, dt, db});
            // The nearest edge decides just this early exit and the colour; the alpha comes from
            // all four edges.
            if (nearest > reach) continue;
            // Each edge glows on its own; where two meet (the corners) their light adds up. The offsets
            // keep the ripples of the four edges out of step.
            float clear = (1 - fade(dl) * wave(sy)) * (1 - fade(dr) * wave(sy + 90)) *
                          (1 - fade(dt) * wave(sx + 45)) * (1 - fade(db) * wave(sx + 135));
            // Multiplying what each edge lets through keeps the sum below 1: two edges at 0.6 give
            // 1 - 0.4 * 0.4 = 0.84. This needs strength * (1 + ripple), now 0.642, to stay under
            // 1, or a factor turns negative.
            float a = 1.0f - clear;
            if (a < 0.5f / 255.0f) continue;
            // The colour is fully `deep` from 92 screen pixels inwards, where the glow is already
            // down to about 0.08.
            Color c = engine::math::Lerp(edge, deep, std::min(1.0f, nearest / (falloff * 2.0f)));
            img.At(x, y) = Image::Pack(engine::math::UnitToByte(c.r), engine::math::UnitToByte(c.g),
                                       engine::math::UnitToByte(c.b), engine::math::UnitToByte(a));
        }
    }
    return img;
}

}  // namespace

Image MakePauseButton() {
    Image img(kPauseButtonSize, kPauseButtonSize);
    Painter p(img);
    Vector2 c(40, 38);
    float r = 33;
    SoftShadow(p, Path().AddCircle(c + Vector2(0, 4), r), {0, 2}, 2.5f, Hex(0x000000, 0.35f));
    // The darker disc sits 3.5 px lower than the face painted over it, so a thin crescent remains
    // below as the button's lip.
    FillOutlined(p, Path().AddCircle(c + Vector2(0, 3.5f), r), Paint::Solid(Hex(0x3A1F86)), 2);
    Path face = Path().AddCircle(c, r);
    FillOutlined(p, face, Paint::Linear(c - Vector2(0, r), c + Vector2(0, r), Hex(0x9A7BFF), Hex(0x5A36D0)),
                 2);
    PaintWithin(p, face, Path().AddEllipse(c - Vector2(0, r * 0.45f), r * 0.8f, r * 0.5f),
                Paint::Linear(c - Vector2(0, r), c, {1, 1, 1, 0.38f}, {1, 1, 1, 0.04f}));
    Path bars = Path().AddRoundRect(c.x - 11, c.y - 12, 8, 24, 3).AddRoundRect(c.x + 3, c.y - 12, 8, 24, 3);
    p.Fill(Path(Affine::Translate(0, 2)).AddPath(bars), Paint::Solid(Hex(0x2A1470, 0.55f)));
    p.Fill(bars, Paint::Solid(Color::White()));
    return img;
}

Image MakeGaugeFrame() {
    Image img(kGaugeWidth, kGaugeHeight);
    Painter p(img);
    Path outer = Path().AddRoundRect(3, 3, kGaugeWidth - 6, kGaugeHeight - 6, (kGaugeHeight - 6) * 0.5f);
    SoftShadow(p, outer, {0, 2}, 2, Hex(0x000000, 0.35f));
    FillOutlined(p, outer, Paint::Linear({0, 3}, {0, kGaugeHeight - 3}, Hex(0xFFE07A), Hex(0xE08A1E)), 1.8f);
    Gleam(p, {22, 7}, {150, 4.5f}, {278, 7}, 1.8f, 0.6f);
    Path track = TrackPath();
    FillOutlined(
        p, track,
        Paint::Linear({0, kTrackY}, {0, kTrackY + kTrackH}, Hex(0x120A30, 0.92f), Hex(0x2A1A5E, 0.92f)), 1.2f,
        Hex(0x8A4A10));
    // Faint empty flasks, one a slot.
    for (int i = 0; i < 5; ++i) {
        // Slots are fifths of the whole picture, 60 px each, with centres at 30, 90, 150, 210 and
        // 270. The track covers just 9 to 60 of the first slot, so its flask moves to 34, near the
        // middle of that part; the last mirrors it at 266.
        float cx = kGaugeWidth * (float(i) + 0.5f) / 5.0f;
        if (i == 0) cx += 4;
        if (i == 4) cx -= 4;
        Vector2 b(cx, kTrackY + kTrackH * 0.6f);
        // Belly and neck overlap, so they are filled as one path; two fills would double the faint
        // tint there.
        Path ghost = Path().AddCircle(b, 6.5f).AddRoundRect(cx - 2.5f, b.y - 11, 5, 7, 1.2f);
        p.Fill(ghost, Paint::Solid(Hex(0xB8A0FF, 0.22f)));
    }
    Path marks;
    for (int i = 1; i < 5; ++i) {
        // Marks stand at 60, 120, 180 and 240, measured on the picture and not the track, because
        // the fill is revealed as a fraction of the picture's width: two fifths ends exactly at
        // 120.
        float x = kGaugeWidth * float(i) / 5.0f;
        marks.MoveTo({x, kTrackY + 3}).LineTo({x, kTrackY + kTrackH - 3});
    }
    p.Stroke(marks, 1.6f, Paint::Solid(Hex(0xB8A0FF, 0.35f)));
    return img;
}

Image MakeGaugeFill() {
    Image img(kGaugeWidth, kGaugeHeight);
    Painter p(img);
    // Inset 2 px from the track on each side, so a dark rim of the frame stays visible round the
    // liquid.
    Path liquid =
        Path().AddRoundRect(kTrackX + 2, kTrackY + 2, kTrackW - 4, kTrackH - 4, (kTrackH - 4) * 0.5f);
    p.Fill(liquid, Paint::Linear({0, kTrackY}, {0, kTrackY + kTrackH},
                                 {{0, Hex(0xFFB8E8)}, {0.35f, Hex(0xFF58C0)}, {1, Hex(0xB01E86)}}));
    PaintWithin(p, liquid, Path().AddRoundRect(kTrackX + 6, kTrackY + 4, kTrackW - 12, 5, 2.5f),
                Paint::Solid({1, 1, 1, 0.5f}));
    Path bubbles;
    // Each spot is x, y and radius. The bubbles are filled without a clip, so they have to lie
    // inside the liquid.
    const float spots[][3] = {{40, 30, 1.8f},  {95, 27, 1.3f}, {150, 31, 2.0f}, {205, 28, 1.4f},
                              {258, 30, 1.7f}, {70, 33, 1.1f}, {178, 33, 1.2f}};
    for (const auto& s : spots) bubbles.AddCircle({s[0], s[1]}, s[2]);
    p.Fill(bubbles, Paint::Solid({1, 1, 1, 0.45f}));
    Path marks;
    for (int i = 1; i < 5; ++i) {
        float x = kGaugeWidth * float(i) / 5.0f;
        marks.MoveTo({x, kTrackY + 3}).LineTo({x, kTrackY + kTrackH - 3});
    }
    // The liquid hides the frame's marks, so they are repeated here in a darker colour and must
    // keep the same positions. They are turned into an outline first because PaintWithin fills an
    // area.
    PaintWithin(p, liquid, marks.Stroked(2.0f), Paint::Solid(Hex(0x8A1060, 0.55f)));
    return img;
}

Image MakeGaugeFullGlow() {
    Image img(kGaugeGlowWidth, kGaugeGlowHeight);
    Painter p(img);
    // Both offsets come to 20 px, which puts the bar exactly behind the frame's outer shape when
    // the two pictures share a centre.
    float ox = (kGaugeGlowWidth - kGaugeWidth) * 0.5f, oy = (kGaugeGlowHeight - kGaugeHeight) * 0.5f;
    Path bar =
        Path().AddRoundRect(ox + 3, oy + 3, kGaugeWidth - 6, kGaugeHeight - 6, (kGaugeHeight - 6) * 0.5f);
    // The wide pink glow goes down first, with the tight pale one over it. The bar has 23 px of
    // margin; growing by 4 leaves 19 for a blur of 8, so a much wider glow would be cut off at the
    // picture's edge.
    Glow(p, bar, 4, 8, Hex(0xFF7AD8, 0.9f));
    Glow(p, bar, 0, 3, Hex(0xFFE9A0, 0.9f));
    return img;
}

Image MakeDoubleJumpFrame0() {
    return MakeEdgeGlow(0);
}
// Half a turn of phase swaps crests and troughs: where the first frame glows at 1.07 times its
// strength, this one glows at 0.93.
Image MakeDoubleJumpFrame1() {
    return MakeEdgeGlow(engine::math::kPi);
}

Image MakePlusThree() {
    Image img(kPlusThreeWidth, kPlusThreeHeight);
    Painter p(img);
    Path text = TextPath("+3", {75, 48}, 62, 2.5f);
    float w = 13;
    SoftShadow(p, text.Stroked(w + 10), {0, 4}, 3, Hex(0x1A0830, 0.5f));
    // The strokes narrow from 23 to 16.5 to 13 px, each covering the middle of the last. That
    // leaves 3.25 px of ink and 1.75 px of brown on either side of the gold, so the order matters.
    p.Stroke(text, w + 10, Paint::Solid(kInk));
    p.Stroke(text, w + 3.5f, Paint::Solid(Hex(0xB8561A)));
    p.Stroke(
        text, w,
        Paint::Linear({0, 18}, {0, 80}, {{0, Hex(0xFFF6B0)}, {0.45f, Hex(0xFFD23C)}, {1, Hex(0xF28A1E)}}));
    // The same outline as the gold stroke, used as a clip so the highlights don't spill onto the
    // brown and ink rims.
    Path shine = text.Stroked(w);
    PaintWithin(p, shine, Path().AddRect(0, 0, kPlusThreeWidth, 40), Paint::Solid({1, 1, 1, 0.25f}));
    // A ridge of light along the strokes, up and to the left of their middle.
    Path ridge(Affine::Translate(-2, -2.5f));
    ridge.AddPath(text);
    PaintWithin(p, shine, ridge.Stroked(w * 0.3f), Paint::Solid({1, 1, 1, 0.55f}));
    return img;
}

Image MakePlusThreeBurst() {
    Image img(kPlusThreeBurstSize, kPlusThreeBurstSize);
    Painter p(img);
    Vector2 c(80, 80);
    Path rays;
    for (int i = 0; i < 12; ++i) {
        // Rays are 12 degrees wide and 30 apart, leaving gaps of 18; the first spans -6 to 6
        // degrees.
        float a0 = (float(i) * 30.0f - 6.0f) * engine::math::kDeg2Rad,
              a1 = (float(i) * 30.0f + 6.0f) * engine::math::kDeg2Rad;
        Vector2 tri[3] = {c, c + Vector2(std::cos(a0), std::sin(a0)) * 78.0f,
                          c + Vector2(std::cos(a1), std::sin(a1)) * 78.0f};
        rays.AddPolygon(tri);
    }
    // The gradient reaches zero alpha at the rays' own length, 78 px, so their straight outer ends
    // don't show.
    p.Fill(rays, Paint::Radial(
                     c, 78, {{0, Hex(0xFFF2A0, 0.9f)}, {0.5f, Hex(0xFFC93C, 0.45f)}, {1, Hex(0xFFC93C, 0)}}));
    // Painted last, to soften the point where the rays meet.
    p.FillCircle(c, 40, Paint::Radial(c, 40, Hex(0xFFFBE0, 0.85f), Hex(0xFFE07A, 0)));
    return img;
}

}  // namespace art
