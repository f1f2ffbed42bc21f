/*
 * Paints eight separate pictures, each on its own new image and with no state shared between
 * calls, so they can be made in any order. Everything is white, and the shape lives in the alpha
 * alone. Later paint lies over earlier paint, so a picture with a halo lays it down first and its
 * solid shape covers the middle.
 */
#include "assets/art/effect_art.h"

#include <cmath>

#include "assets/art/art_kit.h"

namespace art {
namespace {

constexpr Color kWhite = Color::White();
// Stays white down to zero alpha, so a fade towards White(0) only thins out and never turns grey.
constexpr Color White(float alpha) {
    return {1, 1, 1, alpha};
}

}  // namespace

Image MakeFireworkSpark() {
    Image img(kSparkSize, kSparkSize);
    Painter p(img);
    Vector2 c(16, 16);
    // The circle touches the picture's border, so the last stop must be clear or the spark would
    // look cut off.
    p.FillCircle(
        c, 16,
        Paint::Radial(
            c, 16,
            {{0, kWhite}, {0.18f, White(0.95f)}, {0.4f, White(0.45f)}, {0.7f, White(0.12f)}, {1, White(0)}}));
    return img;
}

Image MakeFireworkStar() {
    Image img(kSparkSize, kSparkSize);
    Painter p(img);
    Vector2 c(16, 16.8f);
    p.FillCircle(c, 15, Paint::Radial(c, 15, {{0, White(0.6f)}, {0.5f, White(0.18f)}, {1, White(0)}}));
    Path star = Path().AddStar(c, 5, 11.5f, 5.0f);
    Glow(p, star, 0.5f, 1.5f, White(0.6f));
    p.Fill(star, Paint::Solid(kWhite));
    return img;
}

Image MakeFireworkStreak() {
    Image img(kStreakWidth, kStreakHeight);
    Painter p(img);
    Path trail;
    // Mirrored about x = 8, ending in a flat edge 2.4 pixels wide at y = 62. The gradient below
    // reaches zero alpha there, so that edge doesn't show.
    trail.MoveTo({8, 2}).QuadTo({12.5f, 6}, {9.2f, 62}).LineTo({6.8f, 62}).QuadTo({3.5f, 6}, {8, 2}).Close();
    Glow(p, trail, 1, 2, White(0.35f));
    p.Fill(trail, Paint::Linear({0, 2}, {0, 62}, {{0, kWhite}, {0.25f, White(0.8f)}, {1, White(0)}}));
    p.FillCircle({8, 7}, 4.5f, Paint::Radial({8, 7}, 4.5f, kWhite, White(0)));
    return img;
}

Image MakeDustPuff() {
    Image img(kDustPuffSize, kDustPuffSize);
    Painter p(img);
    Path puff;
    puff.AddCircle({24, 36}, 15).AddCircle({40, 34}, 14).AddCircle({32, 24}, 14).AddCircle({33, 40}, 12);
    // All four circles go into one mask before the blur, so the puff gets a single soft rim. They
    // stay at least 9 pixels inside the picture, which leaves the blur room.
    Mask m = Mask::FromPath(puff, kDustPuffSize, kDustPuffSize);
    engine::Blur(m, 3.5f);
    p.FillMask(m, Paint::Radial({32, 32}, 30, White(0.9f), White(0.35f)));
    return img;
}

Image MakeSparkle() {
    Image img(kSparkleSize, kSparkleSize);
    Painter p(img);
    Vector2 c(24, 24);
    p.FillCircle(c, 16, Paint::Radial(c, 16, {{0, White(0.7f)}, {0.4f, White(0.2f)}, {1, White(0)}}));
    Path big = TwinklePath(c, 22, 0.1f);
    Glow(p, big, 0.5f, 1.5f, White(0.5f));
    p.Fill(big, Paint::Solid(kWhite));
    Path small = TwinklePath(c, 10, 0.1f);
    p.Fill(Path(Affine::RotateAbout(45, c)).AddPath(small), Paint::Solid(White(0.85f)));
    p.FillCircle(c, 3.2f, Paint::Solid(kWhite));
    return img;
}

Image MakeWindStreak() {
    Image img(kWindStreakWidth, kWindStreakHeight);
    Painter p(img);
    auto swoosh = [&](float y, float bend, float x0, float x1, float width, float alpha) {
        // A curve's middle moves by only half of bend: y = 7 with bend -2.5 peaks at 5.75.
        Path line = Path().MoveTo({x0, y}).QuadTo({(x0 + x1) * 0.5f, y + bend}, {x1, y});
        p.Stroke(
            line, width,
            Paint::Linear({x0, 0}, {x1, 0}, {{0, White(0)}, {0.7f, White(alpha * 0.8f)}, {1, White(alpha)}}));
    };
    swoosh(7, -2.5f, 6, 122, 3.6f, 0.95f);
    swoosh(14, -2, 26, 112, 2.8f, 0.75f);
    swoosh(19, -1.5f, 44, 98, 2.2f, 0.55f);
    return img;
}

Image MakeRing() {
    Image img(kRingSize, kRingSize);
    Painter p(img);
    Vector2 c(64, 64);
    Path ring = Path().AddRing(c, 56, 50);
    Glow(p, ring, 2, 4, White(0.55f));
    p.Fill(ring, Paint::Solid(kWhite));
    return img;
}

Image MakeStarBurst() {
    Image img(kStarBurstSize, kStarBurstSize);
    Painter p(img);
    Vector2 c(48, 48);
    Path rays;
    // Rays sit 36 degrees apart, the even ones 45 long and the odd ones 34, so the longest tips
    // stop 3 pixels short of the border.
    for (int i = 0; i < 10; ++i) {
        float a = (float(i) * 36.0f + 18.0f) * engine::math::kDeg2Rad;
        float len = (i % 2 == 0) ? 45.0f : 34.0f;
        Vector2 dir(std::cos(a), std::sin(a)), side(-dir.y, dir.x);
        Vector2 tip = c + dir * len, base = c + dir * 12.0f;
        Vector2 ray[3] = {base + side * 3.5f, tip, base - side * 3.5f};
        rays.AddPolygon(ray);
    }
    p.Fill(rays, Paint::Radial(c, 46, White(0.9f), White(0.05f)));
    Path star = Path().AddStar(c, 5, 20, 9);
    Glow(p, star, 1, 3, White(0.6f));
    p.Fill(star, Paint::Solid(kWhite));
    return img;
}

}  // namespace art
