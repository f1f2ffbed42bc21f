#include "assets/art/carpet_art.h"

#include <cmath>

#include "assets/art/art_kit.h"

namespace art {
namespace {

// The weave, between its two burning ends.
constexpr float kMiddle = kCarpetWidth * 0.5f;
constexpr float kLeft = kMiddle - kCarpetWeaveHalfWidth, kRight = kMiddle + kCarpetWeaveHalfWidth;
constexpr float kTop = 9, kFace = 23;  // the top surface and how deep it looks from above
constexpr float kEdge = 5;             // the thickness seen along the front edge

struct CarpetColours {
    Color light, base, field, fieldDark, edge, pattern, accent;
    bool zigzag;
};

constexpr CarpetColours kBlue{Hex(0x5A9BFF), Hex(0x2F6BE0), Hex(0x1E3F9E), Hex(0x16307C),
                              Hex(0x132A6E), Hex(0xFFC93C), Hex(0x6FF0FF), false};
constexpr CarpetColours kRed{Hex(0xFF6A70), Hex(0xDB2E47), Hex(0x8A1838), Hex(0x6A1030),
                             Hex(0x55102A), Hex(0xFFB43C), Hex(0xFFE36A), true};

// The same fire on both carpets, so that fire always means the same thing.
constexpr Color kFireOuter = Hex(0xF0401E), kFireMid = Hex(0xFF9A22), kFireCore = Hex(0xFFF4C0);
constexpr Color kFireInk = Hex(0x6A140A);
constexpr Color kCharcoal = Hex(0x2B1A16);

/// The carpet's ripple: a gentle wave along its length.
float Wave(float x) {
    return 2.6f * std::sin((x - kLeft) / (kRight - kLeft) * 2.0f * engine::math::kPi + 0.6f);
}

/// Bends a flat drawing onto the rippled carpet; long lines are split first so they bend too.
Path Warp(const Path& flat) {
    Path out;
    for (const engine::Contour& c : flat.Contours()) {
        size_t n = c.points.size();
        size_t segments = c.closed ? n : n - 1;
        for (size_t i = 0; i < n; ++i) {
            Vector2 a = c.points[i];
            Vector2 w(a.x, a.y + Wave(a.x));
            if (i == 0)
                out.MoveTo(w);
            else
                out.LineTo(w);
            if (i >= segments) continue;
            Vector2 b = c.points[(i + 1) % n];
            int steps = int((b - a).Length() / 4.0f);
            for (int s = 1; s < steps; ++s) {
                Vector2 m = a + (b - a) * (float(s) / float(steps));
                out.LineTo({m.x, m.y + Wave(m.x)});
            }
        }
        if (c.closed)
            out.Close();
        else
            out.EndContour();
    }
    return out;
}

/// A tongue of fire: round at its base, licking up to a tip `height` above it.
Path FlamePath(Vector2 base, float halfWidth, float height) {
    Vector2 tip = base - Vector2(0, height);
    Vector2 left = base - Vector2(halfWidth, 0), right = base + Vector2(halfWidth, 0);
    Path flame;
    flame.MoveTo(left)
        .CubicTo(left + Vector2(-halfWidth * 0.2f, -height * 0.5f),
                 tip + Vector2(-halfWidth * 0.4f, height * 0.35f), tip)
        .CubicTo(tip + Vector2(halfWidth * 0.6f, height * 0.4f),
                 right + Vector2(halfWidth * 0.2f, -height * 0.45f), right)
        .CubicTo(right + Vector2(0, halfWidth * 1.1f), left + Vector2(0, halfWidth * 1.1f), left)
        .Close();
    return flame;
}

/// A blaze of three tongues over a burning end, in the end's own frame: `u` pixels out from the weave's
/// edge, `y` down the picture. `scale` shrinks it toward its base for the inner layers.
Path BlazePath(float x, float dir, float scale) {
    float base = kTop + kFace + kEdge + Wave(x);
    auto at = [&](float u, float y) {
        return Vector2(x + dir * (13 + (u - 13) * scale), base + (y - base) * scale);
    };
    // Up the inner side to a low tongue, the tall middle one, then the outer one licking outward.
    const Vector2 tips[] = {at(4, 13), at(11, 1), at(23, 7)};
    const Vector2 valleys[] = {at(8, 21), at(16, 17)};
    Vector2 from = at(1, base - 3);
    Path blaze;
    blaze.MoveTo(from);
    for (int i = 0; i < 3; ++i) {
        Vector2 tip = tips[i];
        blaze.QuadTo({from.x + (tip.x - from.x) * 0.15f, (from.y + tip.y) * 0.5f}, tip);
        Vector2 next = i < 2 ? valleys[i] : at(25, base - 7);
        blaze.QuadTo({tip.x + (next.x - tip.x) * 0.85f, (tip.y + next.y) * 0.5f}, next);
        from = next;
    }
    blaze.QuadTo(at(14, base + 5), at(1, base - 3)).Close();
    return blaze;
}

/// One burning end, outward of the weave's edge at `x` (`dir` −1 for the left end, +1 for the right):
/// charred threads with glowing tips, and a blaze over them, red at the rim and pale at its heart.
void DrawBurningEnd(Painter& p, float x, float dir) {
    Path threads;
    Path embers;
    for (int i = 0; i < 7; ++i) {
        float y = kTop + 3.0f + float(i) * (kFace + kEdge - 6) / 6.0f;
        float length = (i % 2 == 0) ? 9.0f : 6.5f;
        Vector2 end(x + dir * length, y + ((i % 2 == 0) ? 1.0f : -0.5f));
        threads.MoveTo({x, y}).LineTo(end);
        embers.AddCircle(end, 1.3f);
    }
    p.Stroke(Warp(threads), 3.0f, Paint::Solid(kFireInk));
    p.Stroke(Warp(threads), 1.6f, Paint::Solid(kCharcoal));
    p.Fill(Warp(embers), Paint::Solid(kFireMid));

    float base = kTop + kFace + kEdge;
    FillOutlined(p, BlazePath(x, dir, 1), Paint::Linear({0, base}, {0, 2}, kFireMid, kFireOuter), 1.2f,
                 kFireInk);
    p.Fill(BlazePath(x, dir, 0.68f), Paint::Linear({0, base}, {0, 10}, kFireCore, kFireMid));
    p.Fill(BlazePath(x, dir, 0.36f), Paint::Solid(kFireCore));
    for (Vector2 spark : {Vector2{x + dir * 19, 3}, Vector2{x + dir * 6, 5}, Vector2{x + dir * 25, 15}})
        p.FillCircle(spark + Vector2(0, Wave(x)), 1.1f, Paint::Solid(kFireCore));
}

Image MakeCarpet(const CarpetColours& k) {
    Image img(kCarpetWidth, kCarpetHeight);
    Painter p(img);
    float bottom = kTop + kFace;

    Path whole = Warp(Path().AddRoundRect(kLeft, kTop, kRight - kLeft, kFace + kEdge, 3));
    Path face = Warp(Path().AddRoundRect(kLeft, kTop, kRight - kLeft, kFace, 3));
    FillOutlined(p, whole, Paint::Solid(k.edge), 1.6f);
    // The front edge shows the weave's thickness.
    Path edgeStripes;
    for (float x = kLeft + 4; x < kRight - 2; x += 6)
        edgeStripes.AddRect(x, bottom + 1.2f, 2.5f, kEdge - 2.4f);
    p.Fill(Warp(edgeStripes), Paint::Solid(WithAlpha(k.pattern, 0.55f)));

    p.Fill(face, Paint::Linear({0, kTop}, {0, bottom}, k.light, k.base));
    Path border = Warp(Path().AddRoundRect(kLeft + 3, kTop + 2.5f, kRight - kLeft - 6, kFace - 5, 2));
    p.Stroke(border, 2.0f, Paint::Solid(k.pattern));
    // Stitches along the border.
    Path stitches;
    for (float x = kLeft + 9; x < kRight - 7; x += 7) {
        stitches.AddCircle({x, kTop + 2.5f}, 0.7f);
        stitches.AddCircle({x + 3.5f, kTop + kFace - 2.5f}, 0.7f);
    }
    p.Fill(Warp(stitches), Paint::Solid(Hex(0xFFFFFF, 0.8f)));
    Path field = Warp(Path().AddRect(kLeft + 6, kTop + 5, kRight - kLeft - 12, kFace - 10));
    p.Fill(field, Paint::Linear({0, kTop + 5}, {0, bottom - 5}, k.field, k.fieldDark));

    // Woven motifs: a medallion in the middle, smaller ones towards the ends.
    float cx = (kLeft + kRight) * 0.5f, cy = kTop + kFace * 0.5f;
    auto diamond = [](Path& path, Vector2 c, float rx, float ry) {
        Vector2 pts[4] = {{c.x, c.y - ry}, {c.x + rx, c.y}, {c.x, c.y + ry}, {c.x - rx, c.y}};
        path.AddPolygon(pts);
    };
    Path medallion;
    diamond(medallion, {cx, cy}, 18, 8);
    Path medallionW = Warp(medallion);
    p.Fill(medallionW, Paint::Solid(k.pattern));
    Path inner;
    diamond(inner, {cx, cy}, 12.5f, 5.4f);
    p.Fill(Warp(inner), Paint::Solid(k.base));
    Path core;
    diamond(core, {cx, cy}, 6, 2.6f);
    p.Fill(Warp(core), Paint::Solid(k.accent));

    Path motifs, dots;
    for (float side : {-1.0f, 1.0f}) {
        for (int i = 0; i < 2; ++i) {
            float x = cx + side * (27.0f + float(i) * 14.0f);
            if (k.zigzag) {
                Vector2 pts[3] = {{x - 5.5f, cy + 3.5f}, {x, cy - 4}, {x + 5.5f, cy + 3.5f}};
                motifs.AddPolygon(pts);
            } else {
                diamond(motifs, {x, cy}, 5, 4);
            }
        }
        dots.AddCircle({cx + side * 34, cy}, 1.2f);
    }
    p.Fill(Warp(motifs), Paint::Solid(k.pattern));
    p.Fill(Warp(dots), Paint::Solid(k.accent));
    // End bands.
    Path bands;
    for (float x : {kLeft + 6.5f, kRight - 8.5f}) bands.AddRect(x, kTop + 5, 2, kFace - 10);
    p.Fill(Warp(bands), Paint::Solid(k.accent));

    // Light catching the raised ripples.
    Path sheen = Warp(Path().MoveTo({kLeft + 5, kTop + 1.6f}).LineTo({kRight - 5, kTop + 1.6f}));
    p.Stroke(sheen, 1.4f, Paint::Solid({1, 1, 1, 0.45f}));
    ShadeInside(p, whole,
                Paint::Linear({kLeft, 0}, {kRight, 0},
                              {{0, {1, 1, 1, 0}},
                               {0.16f, {1, 1, 1, 0.14f}},
                               {0.32f, {1, 1, 1, 0}},
                               {0.6f, {0, 0, 0, 0}},
                               {0.82f, {0, 0, 0.1f, 0.16f}},
                               {1, {0, 0, 0, 0}}}));

    // Where the weave stops the fire starts: a glowing seam, then the burning ends.
    Path seams;
    for (float x : {kLeft, kRight}) seams.MoveTo({x, kTop + 1}).LineTo({x, bottom + kEdge - 1});
    p.Stroke(Warp(seams), 2.2f, Paint::Solid(kFireMid));
    DrawBurningEnd(p, kLeft, -1);
    DrawBurningEnd(p, kRight, 1);
    return img;
}

}  // namespace

Image MakeCarpetBlue() {
    return MakeCarpet(kBlue);
}
Image MakeCarpetRed() {
    return MakeCarpet(kRed);
}

Image MakeCarpetFlame() {
    Image img(kFlameWidth, kFlameHeight);
    Painter p(img);
    // Soft, with no outline and see-through: it flickers over the picture's blaze and sets it moving.
    Vector2 base(kFlameWidth * 0.5f, kFlameHeight * (1 - kFlameBaseFromBottom));
    p.Fill(FlamePath(base, 8, 26), Paint::Solid(WithAlpha(kFireOuter, 0.4f)));
    p.Fill(FlamePath(base, 5.5f, 21), Paint::Linear(base, base - Vector2(0, 21), WithAlpha(kFireMid, 0.8f),
                                                    WithAlpha(kFireOuter, 0.6f)));
    p.Fill(FlamePath(base, 3.2f, 12),
           Paint::Linear(base, base - Vector2(0, 12), kFireCore, WithAlpha(kFireMid, 0.7f)));
    return img;
}

}  // namespace art
