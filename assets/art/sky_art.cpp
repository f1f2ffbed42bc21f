/*
 * Paints the pictures of a night sky: a full backdrop with moon and city, a star field that
 * repeats edge to edge, and three sizes of cloud. Layers go down from far to near. Randomness
 * comes from fixed seeds, so the shapes stay the same from one run to the next. DrawStars and
 * DrawTwinkles share their caller's generator, so changing the number of stars also moves the
 * twinkles painted after them.
 */
#include "assets/art/sky_art.h"

#include <cmath>
#include <vector>

#include "assets/art/art_kit.h"
#include "platform/core/random.h"

namespace art {
namespace {

constexpr Color kSkyTop = Hex(0x0B0A2C);

/// Scatters stars over a band; `wrap` repeats stars that cross an edge on the far side.
void DrawStars(Painter& p, engine::Random& rng, int count, float yFrom, float yTo, bool wrap, bool fadeDown) {
    const Image& t = p.Target();
    const Color tints[] = {Hex(0xFFFFFF), Hex(0xFFF4D6), Hex(0xD8E6FF), Hex(0xFFE0F4)};
    for (int i = 0; i < count; ++i) {
        float x = rng.Range(0.0f, float(t.width)), y = rng.Range(yFrom, yTo);
        float size = rng.Value();
        // Squaring favours small stars: a size of 0.5 gives radius 0.8, and 1 gives 1.85.
        float radius = 0.45f + size * size * 1.4f;
        float alpha = rng.Range(0.35f, 0.95f);
        // Falls from full strength at yFrom to a quarter at yTo, so the two must differ.
        if (fadeDown) alpha *= 1.0f - 0.75f * (y - yFrom) / (yTo - yFrom);
        Color c = tints[rng.Range(0, 4)];
        std::vector<Vector2> places = {{x, y}};
        if (wrap) {
            // Adds the eight shifted copies, so a star cut by one edge continues at the opposite
            // one when the picture is tiled.
            for (float dx : {-float(t.width), 0.0f, float(t.width)})
                for (float dy : {-float(t.height), 0.0f, float(t.height)})
                    if (dx != 0 || dy != 0) places.push_back({x + dx, y + dy});
        }
        for (Vector2 at : places) {
            // Skips copies too far out to touch the picture: the largest halo is 1.85 * 3.5, about
            // 6.5 px, well within the 20 px margin.
            if (at.x < -20 || at.y < -20 || at.x > float(t.width) + 20 || at.y > float(t.height) + 20)
                continue;
            if (radius > 1.3f)
                p.FillCircle(at, radius * 3.5f,
                             Paint::Radial(at, radius * 3.5f, WithAlpha(c, alpha * 0.35f), WithAlpha(c, 0)));
            p.FillCircle(at, radius, Paint::Solid(WithAlpha(c, alpha)));
        }
    }
}

/// A few bright four-pointed stars with a halo.
void DrawTwinkles(Painter& p, engine::Random& rng, int count, float yFrom, float yTo, bool wrap) {
    const Image& t = p.Target();
    for (int i = 0; i < count; ++i) {
        float x = rng.Range(20.0f, float(t.width) - 20), y = rng.Range(yFrom, yTo);
        float r = rng.Range(7.0f, 13.0f);
        std::vector<Vector2> places = {{x, y}};
        // x keeps 20 px from the sides and r is at most 13, so a star's arms can cross just the
        // top or bottom edge, and copies are needed there alone.
        if (wrap) places.insert(places.end(), {{x, y - float(t.height)}, {x, y + float(t.height)}});
        for (Vector2 at : places) {
            p.FillCircle(at, r * 1.6f, Paint::Radial(at, r * 1.6f, Hex(0xFFF6E0, 0.35f), Hex(0xFFF6E0, 0)));
            p.Fill(TwinklePath(at, r, 0.12f), Paint::Solid(Hex(0xFFFBEF, 0.9f)));
            p.FillCircle(at, r * 0.18f, Paint::Solid(Color::White()));
        }
    }
}

/// An onion dome on a drum, with a spire: the outline of a far palace roof.
void AddDome(Path& path, float cx, float baseY, float w, float h) {
    // Heights count up from baseY, where the drum stands. Control points at 0.62 w push the dome
    // out beyond the drum's 0.42 w before it narrows to the tip.
    float drumH = h * 0.28f, domeBase = baseY - drumH;
    path.MoveTo({cx - w * 0.42f, baseY});
    path.LineTo({cx - w * 0.42f, domeBase});
    path.CubicTo({cx - w * 0.62f, domeBase - h * 0.32f}, {cx - w * 0.16f, domeBase - h * 0.5f},
                 {cx, baseY - h * 0.95f});
    path.CubicTo({cx + w * 0.16f, domeBase - h * 0.5f}, {cx + w * 0.62f, domeBase - h * 0.32f},
                 {cx + w * 0.42f, domeBase});
    path.LineTo({cx + w * 0.42f, baseY});
    path.Close();
    // The spire starts at 0.92 h, under the dome's tip at 0.95 h, so the two join without a gap.
    path.AddRect(cx - 1.2f, baseY - h * 1.12f, 2.4f, h * 0.2f);
    path.AddCircle({cx, baseY - h * 1.02f}, 2.2f);
}

/// A minaret: shaft, balcony, small cap and spire.
void AddMinaret(Path& path, float cx, float baseY, float w, float h) {
    // The extra 2 px sink the shaft below its base, so no sliver of sky shows at the foot.
    path.AddRect(cx - w * 0.5f, baseY - h * 0.78f, w, h * 0.78f + 2);
    path.AddRect(cx - w * 0.85f, baseY - h * 0.66f, w * 1.7f, h * 0.035f);
    path.AddRect(cx - w * 0.72f, baseY - h * 0.63f, w * 1.44f, h * 0.03f);
    path.MoveTo({cx - w * 0.55f, baseY - h * 0.78f});
    path.QuadTo({cx - w * 0.6f, baseY - h * 0.9f}, {cx, baseY - h});
    path.QuadTo({cx + w * 0.6f, baseY - h * 0.9f}, {cx + w * 0.55f, baseY - h * 0.78f});
    path.Close();
    path.AddRect(cx - 0.9f, baseY - h * 1.07f, 1.8f, h * 0.08f);
}

// Walks from left to right, adding random buildings to a single path that also holds the ground,
// then fills it once so that overlaps leave no seams. `scale` must be above zero: x advances by at
// least 25 * scale a step, and at zero the loop would not end.
void DrawCity(Painter& p, float horizon, float scale, Color top, Color bottom, bool windows, uint64_t seed) {
    const Image& t = p.Target();
    float w = float(t.width);
    engine::Random rng(seed);
    Path city;
    city.AddRect(-4, horizon, w + 8, float(t.height) - horizon + 4);
    std::vector<Vector2> lights;
    float x = rng.Range(-20.0f, 10.0f);
    while (x < w + 40) {
        int kind = rng.Range(0, 5);
        if (kind <= 1) {
            float dw = rng.Range(60.0f, 100.0f) * scale, dh = rng.Range(50.0f, 85.0f) * scale;
            float wallH = rng.Range(28.0f, 55.0f) * scale;
            city.AddRect(x - dw * 0.6f, horizon - wallH, dw * 1.2f, wallH + 1);
            AddDome(city, x, horizon - wallH, dw, dh);
            for (int i = 0; i < 3; ++i)
                lights.push_back({x + (float(i) - 1) * dw * 0.3f, horizon - wallH * 0.5f});
            x += dw * rng.Range(0.7f, 1.1f);
        } else if (kind == 2) {
            float mw = rng.Range(9.0f, 13.0f) * scale, mh = rng.Range(130.0f, 190.0f) * scale;
            AddMinaret(city, x, horizon, mw, mh);
            lights.push_back({x, horizon - mh * 0.45f});
            x += rng.Range(25.0f, 45.0f) * scale;
        } else {
            float bw = rng.Range(40.0f, 80.0f) * scale, bh = rng.Range(22.0f, 48.0f) * scale;
            city.AddRect(x - bw * 0.5f, horizon - bh, bw, bh + 1);
            // Five bumps along the roof edge: with bw 60 they sit 12 px apart, each 4.2 px in
            // radius.
            for (int i = 0; i < 5; ++i)
                city.AddCircle({x - bw * 0.5f + bw * (float(i) + 0.5f) / 5.0f, horizon - bh}, bw * 0.07f);
            lights.push_back({x - bw * 0.2f, horizon - bh * 0.5f});
            lights.push_back({x + bw * 0.22f, horizon - bh * 0.45f});
            x += bw * rng.Range(0.7f, 1.0f);
        }
    }
    float topY = horizon - 200 * scale;
    p.Fill(city, Paint::Linear({0, topY}, {0, float(t.height)}, top, bottom));
    // The draws for windows come after those for the buildings, so this flag does not alter the
    // skyline a seed gives.
    if (!windows) return;
    for (Vector2 l : lights) {
        if (rng.Range(0, 3) == 0) continue;
        float lw = 4.0f * scale, lh = 6.5f * scale;
        p.FillCircle(l, 14 * scale, Paint::Radial(l, 14 * scale, Hex(0xFFB85C, 0.28f), Hex(0xFFB85C, 0)));
        Path window;
        window.MoveTo({l.x - lw * 0.5f, l.y + lh * 0.5f}).LineTo({l.x - lw * 0.5f, l.y - lh * 0.15f});
        // The curve passes halfway to its control point, about 0.48 lh above the light, so the
        // arched window is nearly centred on it.
        window.QuadTo({l.x, l.y - lh * 0.8f}, {l.x + lw * 0.5f, l.y - lh * 0.15f});
        window.LineTo({l.x + lw * 0.5f, l.y + lh * 0.5f}).Close();
        p.Fill(window, Paint::Solid(Hex(0xFFD27A, 0.92f)));
    }
}

// Sizes and offsets follow r, apart from the glow's own settings: at r 58 the halo reaches about
// 244 px. The halo is painted first, so the crescent lies over it.
void DrawMoon(Painter& p, Vector2 c, float r) {
    p.FillCircle(
        c, r * 4.2f,
        Paint::Radial(c, r * 4.2f,
                      {{0, Hex(0xFFE9B0, 0.22f)}, {0.35f, Hex(0xC9A8FF, 0.08f)}, {1, Hex(0xC9A8FF, 0)}}));
    Path crescent = CrescentPath(c, r, {r * 0.48f, -r * 0.3f}, r * 0.86f);
    Glow(p, crescent, 2, 10, Hex(0xFFE6A8, 0.55f));
    p.Fill(crescent,
           Paint::Linear(c + Vector2(-r, r * 0.6f), c + Vector2(r * 0.4f, -r), Hex(0xFFF7D6), Hex(0xFFD98A)));
    // Soft craters, only on the lit part.
    Path craters;
    // The craters' centres lie to the left, on the crescent's broad side; the offsets are
    // fractions of r.
    craters.AddCircle(c + Vector2(-r * 0.62f, r * 0.12f), r * 0.13f);
    craters.AddCircle(c + Vector2(-r * 0.35f, r * 0.62f), r * 0.09f);
    craters.AddCircle(c + Vector2(-r * 0.72f, -r * 0.35f), r * 0.07f);
    PaintWithin(p, crescent, craters, Paint::Solid(Hex(0xE8B866, 0.42f)));
}

/// Puffs of a cloud as circles along a soft hump; united under the non-zero rule.
Path CloudShape(float w, float h, uint64_t seed) {
    engine::Random rng(seed);
    Path path;
    float base = h * 0.78f;
    path.AddRoundRect(w * 0.1f, base - h * 0.22f, w * 0.8f, h * 0.26f, h * 0.13f);
    // Wider clouds get more puffs: 200 px gives 5 + 2 = 7. `hump` is small at the ends and 1 in
    // the middle, where it lifts the puffs and enlarges them to 0.38 h, before the random 15%
    // either way.
    int puffs = 5 + int(w / 90);
    for (int i = 0; i < puffs; ++i) {
        float t = (float(i) + 0.5f) / float(puffs);
        float hump = std::sin(t * engine::math::kPi);
        float r = h * (0.16f + 0.22f * hump) * rng.Range(0.85f, 1.15f);
        float cx = w * (0.12f + 0.76f * t) + rng.Range(-6.0f, 6.0f);
        path.AddCircle({cx, base - r * 0.55f - hump * h * 0.12f}, r);
    }
    return path;
}

// Builds a cloud from three layers: a blurred translucent body that thins downwards, a highlight
// on each puff, and a bright upper rim.
Image MakeCloud(int w, int h, uint64_t seed) {
    Image img(w, h);
    Painter p(img);
    Path shape = CloudShape(float(w), float(h), seed);
    Mask body = Mask::FromPath(shape, w, h);
    engine::Blur(body, 2.2f);
    p.FillMask(
        body,
        Paint::Linear({0, h * 0.1f}, {0, h * 0.85f},
                      {{0, Hex(0xD9CCFA, 0.72f)}, {0.55f, Hex(0x9C8AD8, 0.52f)}, {1, Hex(0x5E4E9E, 0.3f)}}));
    // Each puff catches the light on its upper left, giving the cloud its volume.
    for (const engine::Contour& puff : shape.Contours()) {
        engine::Rect b = Path().AddPolygon(puff.points).Bounds();
        float r = b.width * 0.5f;
        if (b.height < b.width * 0.9f) continue;  // the flat base is no puff
        // A fifth of the radius left of the puff's centre and three tenths above it.
        Vector2 c(b.x + r * 0.8f, b.y + r * 0.7f);
        PaintWithin(p, shape, Path().AddCircle(c, r * 0.85f),
                    Paint::Radial(c, r * 0.85f, Hex(0xF4EEFF, 0.3f), Hex(0xF4EEFF, 0)));
    }
    // Moonlight on the upper rims: the cloud minus itself moved down a little.
    Mask shifted(w, h);
    // The rim keeps pixels that the cloud covers while the spot 7 px higher is bare. Deep inside,
    // both are covered, and the inverted copy removes the pixel. Starting at y 7 keeps y - 7
    // inside the mask.
    for (int y = 7; y < h; ++y)
        for (int x = 0; x < w; ++x) shifted.At(x, y) = body.At(x, y - 7);
    Mask rim = body;
    rim.Intersect(shifted.Invert());
    engine::Blur(rim, 1.5f);
    p.FillMask(rim, Paint::Solid(Hex(0xFFFFFF, 0.45f)));
    return img;
}

}  // namespace

Image MakeSkyBackground() {
    Image img(kSkyWidth, kSkyHeight);
    Painter p(img);
    float w = kSkyWidth, h = kSkyHeight;
    // Starts at kSkyTop, the flat colour behind the star field, so the two can meet at this
    // picture's top edge without a step in colour.
    p.Fill(Path().AddRect(0, 0, w, h), Paint::Linear({0, 0}, {0, h},
                                                     {{0, kSkyTop},
                                                      {0.4f, Hex(0x1B1450)},
                                                      {0.64f, Hex(0x35206E)},
                                                      {0.75f, Hex(0x573A8E)},
                                                      {0.82f, Hex(0x5566AE)},
                                                      {0.87f, Hex(0x3FA2B4)},
                                                      {1, Hex(0x4FC4B8)}}));
    // Faint veils of colour give the sky depth.
    p.FillEllipse(
        {150, 520}, 260, 90,
        Paint::RadialEllipse({150, 520}, 260, 90, {{0, Hex(0xB04FC0, 0.10f)}, {1, Hex(0xB04FC0, 0)}}));
    p.FillEllipse(
        {500, 860}, 300, 110,
        Paint::RadialEllipse({500, 860}, 300, 110, {{0, Hex(0x3FC0D0, 0.08f)}, {1, Hex(0x3FC0D0, 0)}}));
    p.FillEllipse(
        {320, 1250}, 420, 160,
        Paint::RadialEllipse({320, 1250}, 420, 160, {{0, Hex(0xFF9FD0, 0.16f)}, {1, Hex(0xFF9FD0, 0)}}));
    engine::Random rng(7);
    DrawStars(p, rng, 330, 0, h * 0.86f, false, true);
    DrawTwinkles(p, rng, 7, 40, h * 0.6f, false);
    DrawMoon(p, {468, 250}, 58);
    // The far city is smaller, paler and unlit. The near one has its horizon 80 px lower and is
    // painted second, covering the far one's foot.
    DrawCity(p, h - 150, 0.8f, Hex(0x34307E), Hex(0x2F5A8A), false, 3);
    DrawCity(p, h - 70, 1.0f, Hex(0x1C1448), Hex(0x120C30), true, 11);
    return img;
}

Image MakeStarField() {
    Image img(kStarFieldWidth, kStarFieldHeight, 0);
    Painter p(img);
    // A flat colour matches itself across the edges where a gradient would not, and the wrapped
    // stars then continue over the joins.
    p.Fill(Path().AddRect(0, 0, kStarFieldWidth, kStarFieldHeight), Paint::Solid(kSkyTop));
    engine::Random rng(21);
    DrawStars(p, rng, 300, 0, kStarFieldHeight, true, false);
    DrawTwinkles(p, rng, 5, 0, kStarFieldHeight, true);
    return img;
}

// The three sizes have seeds of their own, so the clouds differ in shape as well as in size.
Image MakeCloudSmall() {
    return MakeCloud(kCloudSmallWidth, kCloudSmallHeight, 5);
}
Image MakeCloudMedium() {
    return MakeCloud(kCloudMediumWidth, kCloudMediumHeight, 8);
}
Image MakeCloudLarge() {
    return MakeCloud(kCloudLargeWidth, kCloudLargeHeight, 13);
}

}  // namespace art
