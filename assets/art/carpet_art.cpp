#include "assets/art/carpet_art.h"

#include <cmath>
#include <functional>

#include "assets/art/art_kit.h"

namespace art {
namespace {

constexpr float kLeft = 11, kRight = kCarpetWidth - 11;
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

void DrawFringe(Painter& p, float x, float dir, const CarpetColours& k) {
    Path strands;
    for (int i = 0; i < 9; ++i) {
        float y = kTop + 2.0f + float(i) * (kFace + kEdge - 4) / 8.0f;
        float sway = (i % 2 == 0) ? 0.9f : -0.4f;
        strands.MoveTo({x, y}).QuadTo({x + dir * 4.0f, y + sway}, {x + dir * 8.0f, y + sway * 2.0f + 1.0f});
    }
    Path warped = Warp(strands);
    p.Stroke(warped, 2.8f, Paint::Solid(WithAlpha(kInk, 0.9f)));
    p.Stroke(warped, 1.3f, Paint::Solid(Hex(0xFFF1C9)));
    // A tassel hangs from the front corner.
    Vector2 knot(x + dir * 1.0f, kTop + kFace + kEdge - 1.0f + Wave(x));
    Path tassel;
    tassel.MoveTo(knot + Vector2(-2, 1))
        .QuadTo(knot + Vector2(dir * 1.5f - 3.5f, 7), knot + Vector2(dir * 2.5f - 1.5f, 9.5f));
    tassel.LineTo(knot + Vector2(dir * 2.5f + 1.5f, 9.5f))
        .QuadTo(knot + Vector2(dir * 1.5f + 3.5f, 7), knot + Vector2(2, 1))
        .Close();
    Piece(p, tassel, Paint::Linear(knot, knot + Vector2(0, 9), k.pattern, Hex(0xE07B1E)), 1.1f);
    Path ball = Path().AddCircle(knot, 2.6f);
    Piece(p, ball, Paint::Radial(knot - Vector2(0.8f, 0.8f), 3, Hex(0xFFF0A0), k.pattern), 1.1f);
}

Image MakeCarpet(const CarpetColours& k) {
    Image img(kCarpetWidth, kCarpetHeight);
    Painter p(img);
    float bottom = kTop + kFace;

    Path whole = Warp(Path().AddRoundRect(kLeft, kTop, kRight - kLeft, kFace + kEdge, 3));
    Path face = Warp(Path().AddRoundRect(kLeft, kTop, kRight - kLeft, kFace, 3));
    DrawFringe(p, kLeft, -1, k);
    DrawFringe(p, kRight, 1, k);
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
        for (int i = 0; i < 3; ++i) {
            float x = cx + side * (30.0f + float(i) * 16.0f);
            if (k.zigzag) {
                Vector2 pts[3] = {{x - 5.5f, cy + 3.5f}, {x, cy - 4}, {x + 5.5f, cy + 3.5f}};
                motifs.AddPolygon(pts);
            } else {
                diamond(motifs, {x, cy}, 5, 4);
            }
            dots.AddCircle({x + side * 8, cy}, 1.2f);
        }
    }
    p.Fill(Warp(motifs), Paint::Solid(k.pattern));
    p.Fill(Warp(dots), Paint::Solid(k.accent));
    // End bands.
    Path bands;
    for (float x : {kLeft + 8.5f, kRight - 10.5f}) bands.AddRect(x, kTop + 5, 2, kFace - 10);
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
    return img;
}

}  // namespace

Image MakeCarpetBlue() {
    return MakeCarpet(kBlue);
}
Image MakeCarpetRed() {
    return MakeCarpet(kRed);
}

Image MakeCarpetTassel() {
    Image img(kTasselWidth, kTasselHeight);
    Painter p(img);
    Vector2 knot(7, 4);
    Path body;
    body.MoveTo({4.5f, 6})
        .CubicTo({1.5f, 12}, {2, 18}, {3, 21})
        .LineTo({11, 21})
        .CubicTo({12, 18}, {12.5f, 12}, {9.5f, 6})
        .Close();
    Piece(p, body, Paint::Linear({0, 6}, {0, 21}, Hex(0xFFC93C), Hex(0xE07B1E)), 1.2f, Hex(0xB85A10, 0.6f),
          1.5f);
    Path threads;
    for (float x : {5.5f, 7.0f, 8.5f}) threads.MoveTo({x, 11}).LineTo({x + (x - 7) * 0.4f, 20});
    p.Stroke(threads, 0.8f, Paint::Solid(Hex(0xB85A10, 0.7f)));
    Path band = Path().AddRoundRect(3.8f, 8, 6.4f, 2.6f, 1);
    Piece(p, band, Paint::Solid(Hex(0xD6334F)), 0.9f);
    Path ball = Path().AddCircle(knot, 3);
    Piece(p, ball, Paint::Radial(knot - Vector2(1, 1), 3.5f, Hex(0xFFF0A0), Hex(0xFFC93C)), 1.1f);
    return img;
}

}  // namespace art
