/*
 * Composes three finished illustrations from ready-made pictures and shapes drawn here: a tip
 * card, a share card and a portrait advertisement. Each Make function paints from back to front on
 * its own image. Place sets the carpet and the figure down by a chosen point of their pictures,
 * and CarpetStand and PelloSoles supply the points that make him stand on the carpet. Coordinates
 * are picture pixels with y down, except in paths built with a transform.
 */
#include "assets/art/promo_art.h"

#include <cmath>

#include "assets/art/art_kit.h"
#include "assets/art/button_kit.h"
#include "assets/art/carpet_art.h"
#include "assets/art/pello_art.h"
#include "assets/art/stroke_font.h"
#include "platform/core/random.h"

namespace art {
namespace {

/// Draws a picture so its pivot-like point `anchor` (picture pixels) lands on `at`.
void Place(Painter& p, const Image& img, Vector2 anchor, Vector2 at, float scale = 1, float degrees = 0) {
    // Acts from right to left: anchor to the origin, then scale, turn and move. The anchor thus
    // lands on `at` whatever the scale or angle.
    p.DrawImage(img, Affine::Translate(at) * Affine::Rotate(degrees) * Affine::Scale(scale) *
                         Affine::Translate(-anchor));
}

// Figure point (0, 0) in the full picture's pixels: the frame {-40, -6, 80, 146} gives (40, 140),
// leaving 6 px below the soles.
Vector2 PelloSoles() {
    return {-kPelloFullFrame.left, kPelloFullFrame.bottom + float(kPelloFullFrame.height)};
}

// Goes up from the middle of the carpet's picture; y runs down, hence the minus.
Vector2 CarpetStand() {
    return {kCarpetWidth * 0.5f, kCarpetHeight * 0.5f - kCarpetStandAbovePivot};
}

// Fills `area` with a gradient running from `top` to `bottom`, then strews stars over its bounding
// box. The stars are gathered in one path and clipped to `area`, so a card's rounded corners stay
// clear of them. The seed fixes the pattern.
void NightBackdrop(Painter& p, const Path& area, float top, float bottom, uint64_t seed, int stars) {
    p.Fill(area, Paint::Linear({0, top}, {0, bottom},
                               {{0, Hex(0x130E3C)}, {0.6f, Hex(0x33206E)}, {1, Hex(0x5A3A92)}}));
    engine::Random rng(seed);
    engine::Rect b = area.Bounds();
    Path dots;
    for (int i = 0; i < stars; ++i)
        dots.AddCircle({rng.Range(b.x, b.x + b.width), rng.Range(b.y, b.y + b.height)},
                       rng.Range(0.6f, 1.7f));
    PaintWithin(p, area, dots, Paint::Solid(Hex(0xFFF6E0, 0.8f)));
}

/// A cartoon hand seen from the back, the index finger pointing up-left with its tip at `tip`.
void DrawPointingHand(Painter& p, Vector2 tip, float scale) {
    // The hand is modelled with its fingertip at (0, 0) and the palm below, so turning and scaling
    // leave the tip in place. At scale 1 the finger's far end (0, 42) lands about 13 px right of
    // the tip and 40 px below it.
    Path hand(Affine::Translate(tip) * Affine::Rotate(-18) * Affine::Scale(scale));
    hand.AddRoundRect(-7.5f, 0, 15, 42, 7.5f);  // index finger
    hand.AddRoundRect(-10, 30, 46, 46, 16);     // palm
    hand.AddRoundRect(6, 30, 14, 26, 7)
        .AddRoundRect(18, 33, 14, 24, 7)
        .AddRoundRect(29, 37, 12, 21, 6);   // folded fingers
    hand.AddRoundRect(-22, 44, 26, 14, 7);  // thumb
    hand.AddRoundRect(-6, 70, 38, 22, 6);   // cuff
    FillOutlined(p, hand, Paint::Linear(tip, tip + Vector2(40, 90) * scale, Color::White(), Hex(0xE4DCF2)),
                 2.5f);
    // Needs the same transform as the hand, or the lines would drift off the fingers.
    Path creases(Affine::Translate(tip) * Affine::Rotate(-18) * Affine::Scale(scale));
    creases.MoveTo({19, 33}).LineTo({19, 48}).MoveTo({30, 37}).LineTo({30, 50}).MoveTo({-4, 30}).QuadTo(
        {0, 34}, {5, 32});
    creases.MoveTo({-6, 70}).LineTo({32, 70});
    p.Stroke(creases, 2, Paint::Solid(Hex(0xA898C8)));
}

void DrawTapRipples(Painter& p, Vector2 at) {
    p.Stroke(Path().AddCircle(at, 14), 3.5f, Paint::Solid(Hex(0xFFFFFF, 0.8f)));
    p.Stroke(Path().AddCircle(at, 26), 3, Paint::Solid(Hex(0xFFFFFF, 0.45f)));
    p.Stroke(Path().AddCircle(at, 38), 2.5f, Paint::Solid(Hex(0xFFFFFF, 0.2f)));
}

// `from` and `to` must differ, since the direction is divided by their distance. The arrow can
// point anywhere: `side` is its direction turned a quarter, which sets the width of the head.
void DrawUpArrow(Painter& p, Vector2 from, Vector2 to) {
    Path dashes;
    float len = (to - from).Length();
    Vector2 dir = (to - from) / len;
    // Dashes of 8 px every 16 px stop 26 px short of the tip, just behind the head's base at 22.
    // From y 238 to 92 the length is 146, so t runs from 0 to 112 and the last of eight dashes
    // ends at 120.
    for (float t = 0; t < len - 26; t += 16)
        dashes.MoveTo(from + dir * t).LineTo(from + dir * std::min(t + 8, len - 26));
    p.Stroke(dashes, 9, Paint::Solid(kInk));
    p.Stroke(dashes, 5, Paint::Solid(Hex(0xFFE07A)));
    Vector2 side(-dir.y, dir.x);
    Vector2 head[3] = {to + side * 15 - dir * 22, to, to - side * 15 - dir * 22};
    FillOutlined(p, Path().AddPolygon(head), Paint::Linear(to - dir * 22, to, Hex(0xFFB627), Hex(0xFFF0A0)),
                 2);
}

}  // namespace

Image MakeTipPicture() {
    Image img(kTipPictureWidth, kTipPictureHeight);
    Painter p(img);
    Path card = Path().AddRoundRect(6, 6, kTipPictureWidth - 12, kTipPictureHeight - 12, 28);
    FillOutlined(p, card, Paint::Solid(Hex(0x130E3C)), 2.5f, Hex(0x9E5A12));
    NightBackdrop(p, card, 6, kTipPictureHeight - 6, 31, 40);
    p.Stroke(card, 3, Paint::Solid(Hex(0xFFD26A, 0.8f)));

    Image carpet = MakeCarpetBlue();
    Image pello = MakePelloFull();
    Vector2 lower(170, 268), upper(170, 102);
    // Both carpets go down before Pello. At 0.9 of his 133 px he reaches from y 268 up to about
    // 148, below the upper carpet's standing point at 102.
    Place(p, carpet, CarpetStand(), upper);
    Place(p, carpet, CarpetStand(), lower);
    Place(p, pello, PelloSoles(), lower, 0.9f);
    DrawUpArrow(p, {262, 238}, {262, 92});
    Vector2 tap(352, 196);
    DrawTapRipples(p, tap);
    DrawPointingHand(p, tap + Vector2(2, 2), 1.0f);
    return img;
}

Image MakeShareCard() {
    Image img(kShareCardWidth, kShareCardHeight);
    Painter p(img);
    float w = kShareCardWidth, h = kShareCardHeight;
    // Spans the whole picture, so the backdrop leaves no transparent pixels.
    Path all = Path().AddRect(0, 0, w, h);
    NightBackdrop(p, all, 0, h, 47, 90);
    p.FillEllipse(
        {170, 330}, 260, 120,
        Paint::RadialEllipse({170, 330}, 260, 120, {{0, Hex(0x4FC4B8, 0.35f)}, {1, Hex(0x4FC4B8, 0)}}));
    Vector2 moon(500, 84);
    p.FillCircle(moon, 120, Paint::Radial(moon, 120, Hex(0xFFE9B0, 0.25f), Hex(0xFFE9B0, 0)));
    Path crescent = CrescentPath(moon, 42, {22, -14}, 37);
    Glow(p, crescent, 2, 8, Hex(0xFFE6A8, 0.5f));
    p.Fill(crescent,
           Paint::Linear(moon - Vector2(40, -20), moon + Vector2(10, -40), Hex(0xFFF7D6), Hex(0xFFD98A)));
    for (Vector2 at : {Vector2{80, 60}, Vector2{380, 40}, Vector2{560, 220}, Vector2{300, 140}})
        p.Fill(TwinklePath(at, 9, 0.12f), Paint::Solid(Hex(0xFFFBEF, 0.9f)));
    // Pello rides big on the left; the right half is left quiet for the score.
    Image carpet = MakeCarpetBlue();
    Image pello = MakePelloFull();
    Vector2 stand(170, 318);
    // Carpet and figure share scale, tilt and, but for 2 px, the standing point they turn about,
    // so his feet stay on the cloth. Change these values in both calls.
    Place(p, carpet, CarpetStand(), stand, 1.6f, -4);
    Place(p, pello, PelloSoles(), stand + Vector2(0, -2), 1.6f, -4);
    p.Stroke(Path().AddRect(5, 5, w - 10, h - 10), 4, Paint::Solid(Hex(0xFFD26A, 0.85f)));
    return img;
}

Image MakeHouseAd() {
    Image img(kHouseAdWidth, kHouseAdHeight);
    Painter p(img);
    float w = kHouseAdWidth, h = kHouseAdHeight;
    p.Fill(Path().AddRect(0, 0, w, h),
           Paint::Linear(
               {0, 0}, {0, h},
               {{0, Hex(0x2A1060)}, {0.45f, Hex(0xB0307A)}, {0.72f, Hex(0xFF7A4A)}, {1, Hex(0xFFC05A)}}));
    Vector2 sun(320, 780);
    p.FillCircle(sun, 330, Paint::Radial(sun, 330, Hex(0xFFE7A0, 0.55f), Hex(0xFFE7A0, 0)));
    // Sun rays behind the lamp.
    Path rays;
    // Eighteen wedges, 20 degrees apart and 9 wide, go once round the sun. They reach out 900 px
    // but their paint fades out at 700, so the straight outer ends stay invisible.
    for (int i = 0; i < 18; ++i) {
        float a0 = (float(i) * 20.0f) * engine::math::kDeg2Rad,
              a1 = (float(i) * 20.0f + 9.0f) * engine::math::kDeg2Rad;
        Vector2 tri[3] = {sun, sun + Vector2(std::cos(a0), std::sin(a0)) * 900.0f,
                          sun + Vector2(std::cos(a1), std::sin(a1)) * 900.0f};
        rays.AddPolygon(tri);
    }
    p.Fill(rays, Paint::Radial(sun, 700, Hex(0xFFF2C0, 0.28f), Hex(0xFFF2C0, 0)));
    // Dunes.
    Path far;
    far.MoveTo({0, 900})
        .CubicTo({160, 840}, {330, 880}, {420, 860})
        .CubicTo({520, 840}, {600, 850}, {640, 870})
        .LineTo({640, h})
        .LineTo({0, h})
        .Close();
    p.Fill(far, Paint::Linear({0, 840}, {0, h}, Hex(0xE0704A), Hex(0xB84A3A)));
    Path near;
    near.MoveTo({0, 1000})
        .CubicTo({200, 940}, {380, 1020}, {640, 960})
        .LineTo({640, h})
        .LineTo({0, h})
        .Close();
    p.Fill(near, Paint::Linear({0, 950}, {0, h}, Hex(0xFFA060), Hex(0xD86A40)));

    // The magic lamp, a swirl of genie smoke rising from its spout.
    Affine t = Affine::Translate(330, 790) * Affine::Scale(1.3f);
    // Paths built with `t` take lamp units, while paint points are picture pixels and pass through
    // here to match: lamp point (0, -60) becomes (330, 712).
    auto at = [&](float x, float y) { return t.Apply({x, y}); };
    Path swirl(t);
    // Fourteen overlapping circles climb from the spout as k goes from 0 to 1. The sine sways them
    // sideways, more widely with height. The radius swells towards the middle, and the alternating
    // factor makes the edge bumpy: the first circle's radius is 18.4 units, the seventh's about
    // 53.
    for (int i = 0; i <= 13; ++i) {
        float k = float(i) / 13.0f;
        float a = k * 5.2f;
        Vector2 c(-128 + std::sin(a) * (40 + 60 * k) + k * 70, -70 - k * 330);
        float puff = (i % 2 == 0) ? 1.15f : 0.85f;
        swirl.AddCircle(c, (16 + 26 * std::sin(k * engine::math::kPi) + 10 * k) * puff);
    }
    Glow(p, swirl, 6, 16, Hex(0xC080FF, 0.55f));
    Piece(p, swirl, Paint::Linear(at(0, -60), at(0, -420), Hex(0xA060F0, 0.95f), Hex(0xF0E0FF, 0.95f)), 0,
          Hex(0x7A3AD0, 0.5f), 9);

    Path lampBody(t);
    lampBody.MoveTo({-120, -40}).CubicTo({-150, -60}, {-100, -80}, {-60, -50});
    lampBody.CubicTo({-40, -80}, {60, -90}, {90, -40});
    lampBody.CubicTo({120, -50}, {160, -80}, {170, -50});
    lampBody.CubicTo({150, -40}, {120, 20}, {70, 30});
    lampBody.LineTo({-70, 30});
    lampBody.CubicTo({-110, 10}, {-100, -20}, {-120, -40}).Close();
    SoftShadow(p, lampBody, {0, 14}, 8, Hex(0x5A1030, 0.45f));
    Piece(p, lampBody, Paint::Linear(at(0, -90), at(0, 30), Hex(0xFFF0A0), Hex(0xE08A1E)), 3,
          Hex(0xB85A10, 0.55f), 9);
    Path foot(t);
    foot.AddRoundRect(-60, 26, 120, 22, 10);
    Piece(p, foot, Paint::Linear(at(0, 26), at(0, 48), Hex(0xFFD23C), Hex(0xC06A10)), 3);
    Path handle(t);
    handle.MoveTo({85, -40}).CubicTo({150, -40}, {150, 20}, {80, 10});
    // Two strokes make an outlined tube: 26 wide in ink, then 16 in gold, leaving an ink rim 5
    // wide on either side.
    p.Stroke(handle, 26, Paint::Solid(kInk));
    p.Stroke(handle, 16, Paint::Solid(Hex(0xF0A028)));
    Path lid(t);
    lid.AddEllipse({10, -68}, 44, 14).AddCircle({10, -88}, 10);
    Piece(p, lid, Paint::Linear(at(0, -98), at(0, -54), Hex(0xFFF6C0), Hex(0xF0A028)), 3);
    Gleam(p, at(-50, -40), at(-20, -60), at(30, -58), 7, 0.8f);
    Path gem(t);
    gem.AddCircle({0, -8}, 11);
    Piece(p, gem, Paint::Radial(at(-3, -12), 14, Hex(0x9AFFF0), Hex(0x18A8B0)), 2.5f);
    for (Vector2 spot : {Vector2{150, 420}, Vector2{500, 480}, Vector2{460, 330}, Vector2{190, 600}}) {
        p.Fill(TwinklePath(spot, 16, 0.12f), Paint::Solid(Hex(0xFFFBE0)));
        p.FillCircle(spot, 4, Paint::Solid(Color::White()));
    }

    // Title, rating and the call to play.
    for (auto [word, y, cap] : {std::tuple{"GENIE", 150.0f, 96.0f}, std::tuple{"RUSH", 268.0f, 104.0f}}) {
        // The letters are lines rather than filled shapes, so a word is built from ever narrower
        // strokes: 38, 30 and 22 leave rims 4 px wide. The gradients span half a cap height either
        // side of y, 102 to 198 for the first word. The shadow comes first and is cast from the
        // widest stroke.
        Path title = TextPath(word, {320, y}, cap, 3.5f);
        SoftShadow(p, title.Stroked(38), {0, 8}, 6, Hex(0x10041E, 0.5f));
        p.Stroke(title, 38, Paint::Solid(kInk));
        p.Stroke(title, 30,
                 Paint::Linear({0, y - cap * 0.5f}, {0, y + cap * 0.5f}, Hex(0xFF7AD0), Hex(0x9A1E9A)));
        p.Stroke(title, 22,
                 Paint::Linear({0, y - cap * 0.5f}, {0, y + cap * 0.5f},
                               {{0, Hex(0xFFFBE0)}, {0.5f, Hex(0xFFD23C)}, {1, Hex(0xFF8A1E)}}));
    }
    // Centres run from x 208 to 432 in steps of 56, which puts the middle star at 320, half the
    // width.
    for (int i = 0; i < 5; ++i) {
        Vector2 centre(208.0f + float(i) * 56.0f, 378);
        Path star = Path().AddStar(centre, 5, 22, 10);
        FillOutlined(p, star, Paint::Radial(centre - Vector2(4, 5), 24, Hex(0xFFFBE0), Hex(0xFFB627)), 2.5f);
    }
    // The body spans x 120 to 520, so it shares its middle, x 320, with the label painted over it.
    DrawButtonBody(p, 120, 1000, 400, 112, 48, 12, kGreenButton);
    Path label = TextPath("PLAY NOW", {320, 1050}, 40, 4);
    p.Stroke(label, 13, Paint::Solid(Hex(0x1C5A18)));
    p.Stroke(label, 8, Paint::Solid(Color::White()));
    Path studio = TextPath("NIGHTLOOM GAMES", {320, 960}, 18, 4);
    p.Stroke(studio, 6, Paint::Solid(Hex(0x7A2A30, 0.9f)));
    p.Stroke(studio, 3, Paint::Solid(Hex(0xFFF6E0)));
    return img;
}

}  // namespace art
