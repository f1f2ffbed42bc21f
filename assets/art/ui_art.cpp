/*
 * Draws the menus' panels, pill and round buttons, badges, spinner, shade ramp and ribbon, each
 * into a new picture. For a round button, MakeRound paints the body in a set of ButtonColours,
 * asks an icon function for a Path about the face's centre and passes it to DrawIcon with a fill
 * rule. The icon functions only build outlines, as offsets multiplied by a scale, and do no
 * painting themselves. Painted pictures are built back to front, so moving a call changes what
 * covers what.
 */
#include "assets/art/ui_art.h"

#include <cmath>
#include <utility>
#include <vector>

#include "assets/art/button_kit.h"
#include "assets/art/stroke_font.h"

namespace art {
namespace {

constexpr float kFaceInset = 6;  // round buttons leave room for their shadow

Image MakePanel(int height) {
    Image img(kPanelWidth, height);
    Painter p(img);
    // The margins are 10 at the sides, 8 above and 14 below, where the shadow is pushed down by 6.
    float x = 10, y = 8, w = kPanelWidth - 20, h = float(height) - 22, r = 44;
    Path frame = Path().AddRoundRect(x, y, w, h, r);
    SoftShadow(p, frame, {0, 6}, 5, Hex(0x05020F, 0.55f));
    FillOutlined(p, frame, Paint::Linear({0, y}, {0, y + 40}, Hex(0xFFE58A), Hex(0xF0A028)), 2.5f);
    // Each inset is also taken off the corner radius (44, then 35 here and 27 for the fine line),
    // so the corners share one centre and the gold border keeps its width round the bend.
    Path inner = Path().AddRoundRect(x + 9, y + 9, w - 18, h - 18, r - 9);
    FillOutlined(
        p, inner,
        Paint::Linear({0, y}, {0, y + h}, {{0, Hex(0x5A34A8)}, {0.25f, Hex(0x45278E)}, {1, Hex(0x2C1766)}}),
        1.5f, Hex(0x9E5A12));
    // A soft sheen under the top edge, a gentle glow in the upper middle where the title goes, and a
    // fine line of gold inside the border. All of it stretches smoothly between the nine-slice corners.
    PaintWithin(p, inner, Path().AddRect(x, y, w, 60),
                Paint::Linear({0, y + 9}, {0, y + 69}, {1, 1, 1, 0.14f}, {1, 1, 1, 0}));
    Vector2 glow(x + w * 0.5f, y + h * 0.3f);
    PaintWithin(
        p, inner, Path().AddEllipse(glow, w * 0.6f, h * 0.45f),
        Paint::RadialEllipse(glow, w * 0.6f, h * 0.45f, {{0, Hex(0x8A6AE8, 0.28f)}, {1, Hex(0x8A6AE8, 0)}}));
    p.Stroke(Path().AddRoundRect(x + 17, y + 17, w - 34, h - 34, r - 17), 1.6f,
             Paint::Solid(Hex(0xFFD26A, 0.45f)));
    // Studs on the frame's corners, inside the nine-slice corners.
    for (Vector2 c : {Vector2{x + 22, y + 22}, Vector2{x + w - 22, y + 22}, Vector2{x + 22, y + h - 22},
                      Vector2{x + w - 22, y + h - 22}}) {
        // A stud's centre is about 31 from the corner's centre, which puts it between the inner
        // edge at radius 35 and the fine line at 27.
        Path stud = Path().AddStar(c, 4, 9, 3.2f, 45);
        FillOutlined(p, stud, Paint::Radial(c - Vector2(1.5f, 1.5f), 9, Hex(0xFFF6C0), Hex(0xF0A028)), 1.2f);
    }
    Gleam(p, {x + 40, y + 4.5f}, {x + w * 0.5f, y + 2.5f}, {x + w - 40, y + 4.5f}, 2.2f, 0.55f);
    return img;
}

Image MakePill(const ButtonColours& c) {
    Image img(kPillWidth, kPillHeight);
    Painter p(img);
    DrawButtonBody(p, 6, 4, kPillWidth - 12, kPillHeight - 10, 44, 10, c);
    return img;
}

/// A round button with an icon drawn by `icon` around the face's centre at the given scale.
Image MakeRound(const ButtonColours& c, Path (*icon)(Vector2 centre, float s),
                engine::FillRule rule = engine::FillRule::NonZero) {
    // The default non-zero rule suits icons that lay a stroked outline over their own fill;
    // even-odd would open holes where the two overlap.
    Image img(kRoundButtonSize, kRoundButtonSize);
    Painter p(img);
    float d = kRoundButtonSize - kFaceInset * 2;
    DrawButtonBody(p, kFaceInset, kFaceInset - 2, d, d, d * 0.5f, 8, c);
    // The face is the body without its lowest 8 pixels, so the icon is centred in d - 8. That
    // works out at 6 pixels above the middle of the picture, whatever the button's size.
    Vector2 centre(kRoundButtonSize * 0.5f, kFaceInset - 2 + (d - 8) * 0.5f);
    DrawIcon(p, icon(centre, 1.0f), c, rule);
    return img;
}

Path PlayIcon(Vector2 c, float s) {
    Path tri;
    // The points average to x -0.67, so the triangle balances on the centre although it reaches 22
    // to the right and only 12 to the left.
    Vector2 pts[3] = {c + Vector2(-12, -20) * s, c + Vector2(22, 0) * s, c + Vector2(-12, 20) * s};
    tri.AddPolygon(pts);
    // Stroking the edges rounds the corners but leaves the middle open, so the triangle itself is
    // added to fill it.
    Path out = tri.Stroked(10 * s);
    out.AddPath(tri);
    return out;
}

Path RestartIcon(Vector2 c, float s) {
    // The arc runs from -50 to 235 degrees, 285 in all, and leaves a gap of 75 at the top for the
    // arrowhead.
    const float r = 18 * s, start = -50;
    Path arc;
    arc.ArcTo(c, r, start, 235);
    Path out = arc.Stroked(9 * s);
    // The head carries on round the circle into the gap, against the direction the arc was drawn.
    float a = start * engine::math::kDeg2Rad;
    // With y down, growing angles turn clockwise on screen; along is the tangent the other way, so
    // the arrow points anticlockwise. Its tip lies 13 ahead on a radius of 18, about 36 degrees,
    // which fits in the gap.
    Vector2 radial(std::cos(a), std::sin(a)), along(std::sin(a), -std::cos(a));
    Vector2 end = c + radial * r;
    // The corners are listed so that they run clockwise on screen, like those of PlayIcon. Keep
    // that direction, since the tip and its outline are filled together.
    Vector2 head[3] = {end - radial * (12 * s) - along * (2 * s), end + along * (13 * s),
                       end + radial * (12 * s) - along * (2 * s)};
    Path tip;
    tip.AddPolygon(head);
    out.AddPath(tip.Stroked(3 * s));
    out.AddPath(tip);
    return out;
}

Path ShareIcon(Vector2 c, float s) {
    Vector2 a = c + Vector2(-14, 0) * s, b = c + Vector2(13, -14) * s, d = c + Vector2(13, 14) * s;
    // One contour through the left dot gives both links; the dots, added afterwards, cover its
    // ends and its bend.
    Path lines = Path().MoveTo(b).LineTo(a).LineTo(d);
    Path out = lines.Stroked(6 * s);
    out.AddCircle(a, 8.5f * s).AddCircle(b, 8.5f * s).AddCircle(d, 8.5f * s);
    return out;
}

Path LeaderboardIcon(Vector2 c, float s) {
    Path out;
    // Top offset and height add up to 20 in each bar, so the three stand on one line. The middle
    // one is the tallest, and the star above it reaches down no further than -16, clear of the
    // bar's top at -14.
    out.AddRoundRect(c.x - 25 * s, c.y - 2 * s, 15 * s, 22 * s, 3 * s);
    out.AddRoundRect(c.x - 7.5f * s, c.y - 14 * s, 15 * s, 34 * s, 3 * s);
    out.AddRoundRect(c.x + 10 * s, c.y + 5 * s, 15 * s, 15 * s, 3 * s);
    out.AddStar(c + Vector2(0, -24) * s, 5, 8 * s, 3.6f * s);
    return out;
}

Path MoreGamesIcon(Vector2 c, float s) {
    Path out;
    for (float dx : {-1.0f, 1.0f})
        for (float dy : {-1.0f, 1.0f})
            out.AddRoundRect(c.x + (dx < 0 ? -21 : 3) * s, c.y + (dy < 0 ? -21 : 3) * s, 18 * s, 18 * s,
                             5 * s);
    return out;
}

Path SpeakerPath(Vector2 c, float s) {
    Path sp;
    Vector2 pts[6] = {c + Vector2(-22, -7) * s, c + Vector2(-12, -7) * s, c + Vector2(1, -18) * s,
                      c + Vector2(1, 18) * s,   c + Vector2(-12, 7) * s,  c + Vector2(-22, 7) * s};
    sp.AddPolygon(pts);
    Path out = sp.Stroked(4 * s);
    out.AddPath(sp);
    return out;
}

Path SoundOnIcon(Vector2 c, float s) {
    // The speaker is moved left to balance what stands on its right: by 2 here for the waves, by 5
    // in SoundOffIcon for the wider cross.
    Path out = SpeakerPath(c + Vector2(-2, 0) * s, s);
    Path waves;
    // EndContour closes off each wave as a contour of its own, so they stay two separate arcs.
    waves.ArcTo(c + Vector2(2, 0) * s, 10 * s, -45, 45).EndContour();
    waves.ArcTo(c + Vector2(2, 0) * s, 19 * s, -50, 50).EndContour();
    out.AddPath(waves.Stroked(5 * s));
    return out;
}

Path SoundOffIcon(Vector2 c, float s) {
    Path out = SpeakerPath(c + Vector2(-5, 0) * s, s);
    Path cross = Path()
                     .MoveTo(c + Vector2(7, -9) * s)
                     .LineTo(c + Vector2(23, 7) * s)
                     .MoveTo(c + Vector2(23, -9) * s)
                     .LineTo(c + Vector2(7, 7) * s);
    out.AddPath(cross.Stroked(6 * s));
    return out;
}

Path CloseIcon(Vector2 c, float s) {
    Path cross = Path()
                     .MoveTo(c + Vector2(-15, -15) * s)
                     .LineTo(c + Vector2(15, 15) * s)
                     .MoveTo(c + Vector2(15, -15) * s)
                     .LineTo(c + Vector2(-15, 15) * s);
    return cross.Stroked(11 * s);
}

Path TipIcon(Vector2 c, float s) {
    // TextPath gives only the centre lines of the lettering, which have no area to fill until they
    // are stroked.
    return TextPath("?", c + Vector2(0, 1) * s, 40 * s, 0).Stroked(10 * s);
}

Path SettingsIcon(Vector2 c, float s) {
    // A cog of eight teeth round a hole (drawn even-odd, so the hole stays open).
    constexpr int kTeeth = 8;
    const float inner = 16 * s, outer = 23 * s;
    std::vector<Vector2> rim;
    for (int i = 0; i < kTeeth; ++i) {
        // Teeth are 45 degrees apart. Each adds four points: root at -14, tip at -8 and 8, root at
        // 14. The root between neighbours thus runs from 14 to 31 degrees, and the rim has 32
        // points in order round the circle.
        const float mid = float(i) * 360.0f / kTeeth;
        for (auto [offset, radius] :
             {std::pair{-14.0f, inner}, {-8.0f, outer}, {8.0f, outer}, {14.0f, inner}}) {
            const float a = (mid + offset) * engine::math::kDeg2Rad;
            rim.push_back(c + Vector2(std::cos(a), std::sin(a)) * radius);
        }
    }
    Path out;
    out.AddPolygon(rim);
    out.AddCircle(c, 7 * s);
    return out;
}

Path MinusIcon(Vector2 c, float s) {
    // Uses the same length and thickness as PlusIcon's bar, so the two buttons match as a pair.
    return Path().MoveTo(c + Vector2(-15, 0) * s).LineTo(c + Vector2(15, 0) * s).Stroked(11 * s);
}

Path PlusIcon(Vector2 c, float s) {
    return Path()
        .MoveTo(c + Vector2(-15, 0) * s)
        .LineTo(c + Vector2(15, 0) * s)
        .MoveTo(c + Vector2(0, -15) * s)
        .LineTo(c + Vector2(0, 15) * s)
        .Stroked(11 * s);
}

/// A rounded arrowhead pointing along `direction` (1 right, -1 left).
Path ArrowIcon(Vector2 c, float s, float direction) {
    Path tri;
    // Turned about its centre rather than mirrored, so it keeps its winding and its outline adds to its fill.
    Vector2 pts[3] = {c + Vector2(-9, -17) * (direction * s), c + Vector2(13, 0) * (direction * s),
                      c + Vector2(-9, 17) * (direction * s)};
    tri.AddPolygon(pts);
    Path out = tri.Stroked(9 * s);
    out.AddPath(tri);
    return out;
}

Path LeftIcon(Vector2 c, float s) {
    // A direction of -1 turns the points into (9, 17), (-13, 0) and (9, -17). The shape is the
    // same above and below its axis, so this half turn looks just like a mirror image.
    return ArrowIcon(c, s, -1);
}

Path RightIcon(Vector2 c, float s) {
    return ArrowIcon(c, s, 1);
}

}  // namespace

// Both panels have the same width and corner sizes and differ only in height.
Image MakePanelLarge() {
    return MakePanel(kPanelLargeHeight);
}
Image MakePanelSmall() {
    return MakePanel(kPanelSmallHeight);
}
Image MakeButtonGold() {
    return MakePill(kGoldButton);
}
Image MakeButtonTeal() {
    return MakePill(kTealButton);
}
Image MakeButtonMagenta() {
    return MakePill(kMagentaButton);
}
Image MakeButtonPlay() {
    return MakeRound(kGreenButton, PlayIcon);
}
Image MakeButtonRestart() {
    return MakeRound(kTealButton, RestartIcon);
}
Image MakeButtonShare() {
    return MakeRound(kMagentaButton, ShareIcon);
}
Image MakeButtonLeaderboard() {
    return MakeRound(kGoldButton, LeaderboardIcon);
}
Image MakeButtonMoreGames() {
    return MakeRound(kOrangeButton, MoreGamesIcon);
}
Image MakeButtonSoundOn() {
    // Same colours as the sound-off button, so switching between them changes only the icon.
    return MakeRound(kBlueButton, SoundOnIcon);
}
Image MakeButtonSoundOff() {
    return MakeRound(kBlueButton, SoundOffIcon);
}
Image MakeButtonClose() {
    return MakeRound(kRedButton, CloseIcon);
}
Image MakeButtonTip() {
    return MakeRound(kPurpleButton, TipIcon);
}
Image MakeButtonSettings() {
    // The cog is one rim with a circle inside it and no overlapping outline, so even-odd opens the
    // hole and harms nothing else.
    return MakeRound(kTealButton, SettingsIcon, engine::FillRule::EvenOdd);
}
Image MakeButtonMinus() {
    return MakeRound(kPurpleButton, MinusIcon);
}
Image MakeButtonPlus() {
    return MakeRound(kPurpleButton, PlusIcon);
}
Image MakeButtonLeft() {
    return MakeRound(kPurpleButton, LeftIcon);
}
Image MakeButtonRight() {
    return MakeRound(kPurpleButton, RightIcon);
}

Image MakeBadgeNew() {
    Image img(kBadgeNewSize, kBadgeNewSize);
    Painter p(img);
    // A fixed point, not derived from kBadgeNewSize: the seal reaches 35 from it, so a new size
    // needs a new centre. The bang badge and the spinner fix theirs the same way.
    Vector2 c(40, 40);
    Path seal = Path().AddStar(c, 14, 35, 29);
    SoftShadow(p, seal, {0, 2}, 2, Hex(0x000000, 0.4f));
    FillOutlined(p, seal, Paint::Radial(c - Vector2(6, 8), 40, Hex(0xFF8A6A), Hex(0xE0203E)), 1.8f);
    p.Stroke(Path().AddCircle(c, 24), 1.5f, Paint::Solid(Hex(0xFFD26A, 0.8f)));
    // A sparkle says "new" in every language; a word would need one picture per language.
    Path sparkle = TwinklePath(c, 17, 0.16f);
    // The dark sparkle is 3 larger than the white one laid over it and shows as a rim that sets it
    // off from the red.
    p.Fill(sparkle, Paint::Solid(Hex(0x7A0A24)));
    p.Fill(TwinklePath(c, 14, 0.14f), Paint::Solid(Color::White()));
    return img;
}

Image MakeBadgeBang() {
    Image img(kBadgeBangSize, kBadgeBangSize);
    Painter p(img);
    Vector2 c(28, 27);
    Path disc = Path().AddCircle(c, 23);
    SoftShadow(p, disc, {0, 2}, 2, Hex(0x000000, 0.4f));
    FillOutlined(p, disc, Paint::Linear(c - Vector2(0, 23), c + Vector2(0, 23), Hex(0xFF7A6A), Hex(0xD81E38)),
                 2);
    // The highlight spans y 6 to 26 and is clipped to the disc, brightening its upper half only.
    PaintWithin(p, disc, Path().AddEllipse(c - Vector2(0, 11), 16, 10), Paint::Solid({1, 1, 1, 0.25f}));
    Path bang = TextPath("!", c, 28, 0);
    p.Stroke(bang, 8, Paint::Solid(Color::White()));
    return img;
}

Image MakeLoadingSpinner() {
    Image img(kSpinnerSize, kSpinnerSize);
    Painter p(img);
    Vector2 c(48, 48);
    for (int i = 0; i < 10; ++i) {
        float t = float(i) / 10.0f;
        // The first dot is at the top and the next ones follow anticlockwise, shrinking from 8.5
        // to 4.45 and fading from 1 to 0.28. The tail therefore trails as it would behind a
        // clockwise turn.
        float a = (-90.0f - 36.0f * float(i)) * engine::math::kDeg2Rad;
        Vector2 at = c + Vector2(std::cos(a), std::sin(a)) * 36.0f;
        float r = 8.5f - 4.5f * t;
        p.FillCircle(at, r, Paint::Solid({1, 1, 1, 1.0f - 0.8f * t}));
    }
    return img;
}

Image MakeShadeRamp() {
    Image img(kShadeRampWidth, kShadeRampHeight);
    for (int y = 0; y < img.height; ++y) {
        // Sampling at pixel centres keeps t strictly between 0 and 1 and the ramp symmetric.
        float t = 1 - (float(y) + 0.5f) / float(img.height);  // 1 at the top row, 0 at the bottom
        // This S-curve is flat at both ends, so the shade starts and stops without a visible edge.
        // For example t 0.25 gives alpha 0.156 and byte 40, and t 0.5 gives 0.5 and byte 128.
        float alpha = t * t * (3 - 2 * t);
        for (int x = 0; x < img.width; ++x)
            // alpha lies in 0..1, so adding a half and truncating rounds correctly.
            img.At(x, y) = Image::Pack(255, 255, 255,
                                       uint8_t(alpha * 255 + 0.5f));  // NOLINT(bugprone-incorrect-roundings)
    }
    return img;
}

Image MakeNewBestRibbon() {
    Image img(kRibbonWidth, kRibbonHeight);
    Painter p(img);
    float top = 62, h = 62, cx = kRibbonWidth * 0.5f;
    // Tails behind the band, folded under at its ends.
    for (float side : {-1.0f, 1.0f}) {
        // The band ends 172 from the middle, so each tail starts 22 under it. Only x is multiplied
        // by side, which mirrors the tails while their heights stay equal.
        float inner = cx + side * 150, outer = cx + side * 214;
        Vector2 tail[5] = {{inner, top + 18},
                           {outer, top + 18},
                           {outer - side * 20, top + 18 + h * 0.5f},
                           {outer, top + 18 + h},
                           {inner, top + 18 + h}};
        Path t;
        t.AddPolygon(tail);
        FillOutlined(p, t, Paint::Solid(Hex(0xB8183A)), 2);
        // The dark triangle joins the band's lower edge to the tail's, 18 further down, and ends
        // at the band's end, so the ribbon seems to turn back behind itself.
        Vector2 fold[3] = {{inner, top + h}, {inner, top + 18 + h}, {inner + side * 22, top + 18 + h}};
        Path f;
        f.AddPolygon(fold);
        FillOutlined(p, f, Paint::Solid(Hex(0x6E0A22)), 1.5f);
    }
    Path band;
    // Controls 16 above the ends lift the middle by 8, so the band's upper edge runs from y 62 at
    // the ends to 54 in the middle.
    band.MoveTo({cx - 172, top})
        .QuadTo({cx, top - 16}, {cx + 172, top})
        .LineTo({cx + 172, top + h})
        .QuadTo({cx, top + h - 16}, {cx - 172, top + h})
        .Close();
    SoftShadow(p, band, {0, 4}, 3, Hex(0x000000, 0.35f));
    FillOutlined(p, band, Paint::Linear({0, top - 10}, {0, top + h}, Hex(0xFF6A7A), Hex(0xD8223E)), 2.2f);
    // The strip ends level at y 66, so after clipping it is 12 deep in the middle and 4 at the
    // ends.
    PaintWithin(p, band, Path().AddRect(0, top - 20, kRibbonWidth, 24), Paint::Solid({1, 1, 1, 0.2f}));
    Path edge;
    // Each line's control point is also 16 above its ends, so the gold lines keep the same bend as
    // the band, 7 inside its edges.
    edge.MoveTo({cx - 164, top + 7}).QuadTo({cx, top - 9}, {cx + 164, top + 7});
    edge.MoveTo({cx - 164, top + h - 7}).QuadTo({cx, top + h - 23}, {cx + 164, top + h - 7});
    // The band is left clear: the screen writes the words over it in the player's language.
    p.Stroke(edge, 1.6f, Paint::Solid(Hex(0xFFD26A, 0.8f)));
    // The star spans about y 4 to 64 and overlaps the band's raised middle, so it is drawn last.
    Vector2 sc(cx, 34);
    Path star = Path().AddStar(sc, 5, 30, 14);
    Glow(p, star, 3, 6, Hex(0xFFE07A, 0.7f));
    FillOutlined(p, star, Paint::Radial(sc - Vector2(6, 8), 34, Hex(0xFFF6B0), Hex(0xF29A1E)), 2.2f);
    Gleam(p, sc + Vector2(-9, -4), sc + Vector2(-6, -14), sc + Vector2(0, -20), 2.4f, 0.8f);
    return img;
}

}  // namespace art
