/*
 * Paints the two logos from the back forwards, so the order of the calls decides what covers what.
 * Lettering starts as centre lines, which are stroked several times at shrinking widths; each
 * narrower stroke leaves a rim of the one beneath. The title places its letters one at a time
 * through BouncyText, while the studio's mark sets its words straight with TextPath.
 */
#include "assets/art/logo_art.h"

#include <cmath>

#include "assets/art/art_kit.h"
#include "assets/art/stroke_font.h"

namespace art {
namespace {

/// Lettering the way the title wants it: each letter tipped and lifted a little, for bounce.
Path BouncyText(const char* text, Vector2 centre, float capHeight, float tracking, const float* tilt,
                const float* lift) {
    float s = capHeight / kFontCapHeight;
    float width = TextWidth(text, tracking);
    Path out;
    // x runs in font units from minus half the width, which centres the word; s turns it into
    // pixels only when a letter is placed. Both tilt and lift need an entry for each character of
    // the text.
    float x = -width * 0.5f;
    for (int i = 0; text[i]; ++i) {
        char one[2] = {text[i], 0};
        float w = TextWidth(one, 0);
        // The lift is added after scaling, so it is in picture pixels, and a positive one lowers
        // the letter.
        Vector2 letterCentre = centre + Vector2((x + w * 0.5f) * s, lift[i]);
        // Applied from right to left: the glyph's middle moves to the origin, then it is scaled,
        // tilted and put in place. Tilting before that first move would swing the letter about its
        // corner.
        Path letter(Affine::Translate(letterCentre) * Affine::Rotate(tilt[i]) * Affine::Scale(s) *
                    Affine::Translate(-w * 0.5f, -kFontCapHeight * 0.5f));
        AddGlyph(letter, text[i], {0, 0});
        out.AddPath(letter);
        x += w + tracking;
    }
    return out;
}

}  // namespace

Image MakeTitleLogo() {
    Image img(kTitleLogoWidth, kTitleLogoHeight);
    Painter p(img);
    const float tilt[] = {-7, 4, -3, 5, -4}, lift[] = {4, -6, 2, -5, 3};
    Path word = BouncyText("PELLO", {280, 102}, 104, 3.2f, tilt, lift);
    const float w = 30;

    // A little carpet sweeping under the word.
    Path carpet;
    carpet.MoveTo({92, 196})
        .CubicTo({190, 170}, {330, 222}, {470, 186})
        .LineTo({476, 206})
        .CubicTo({336, 240}, {190, 190}, {96, 216})
        .Close();
    // The carpet is finished before any lettering, so the letters overlap it.
    SoftShadow(p, carpet, {0, 5}, 4, Hex(0x0A0420, 0.45f));
    FillOutlined(p, carpet, Paint::Linear({0, 180}, {0, 220}, Hex(0xFF6A9A), Hex(0xC0206A)), 2.5f);
    Path stripe;
    stripe.MoveTo({104, 204}).CubicTo({200, 180}, {330, 230}, {464, 196});
    p.Stroke(stripe, 3, Paint::Solid(Hex(0xFFD23C)));
    Path fringe;
    // Tassels start 5 pixels apart but end 6 apart, so they fan out: on the left from y = 199 to
    // 214 at the carpet, and from 201 to 219 at the tips.
    for (int i = 0; i < 4; ++i) {
        fringe.MoveTo({94.0f - float(i) * 0.5f, 199.0f + float(i) * 5.0f})
            .LineTo({82.0f - float(i) * 1.0f, 201.0f + float(i) * 6.0f});
        fringe.MoveTo({473.0f + float(i) * 0.8f, 189.0f + float(i) * 5.0f})
            .LineTo({486.0f + float(i), 186.0f + float(i) * 6.0f});
    }
    p.Stroke(fringe, 4.5f, Paint::Solid(kInk));
    p.Stroke(fringe, 2.2f, Paint::Solid(Hex(0xFFF1C9)));

    // Kept as an area because it is both filled and used to clip the band of light. It is 30 wide
    // over strokes of 46 and 38, which leaves an ink rim and an orange rim of 4 pixels each.
    Path body = word.Stroked(w);
    SoftShadow(p, word.Stroked(w + 16), {0, 7}, 5, Hex(0x0A0420, 0.55f));
    p.Stroke(word, w + 16, Paint::Solid(kInk));
    p.Stroke(word, w + 8, Paint::Linear({0, 40}, {0, 170}, Hex(0xFF9A3C), Hex(0xB8420E)));
    p.Fill(body,
           Paint::Linear({0, 36}, {0, 168}, {{0, Hex(0xFFF7C0)}, {0.4f, Hex(0xFFD23C)}, {1, Hex(0xFF8A1E)}}));
    // A band of light across the upper half of the letters, and a sparkle or two.
    PaintWithin(p, body, Path().AddEllipse({280, 46}, 320, 42), Paint::Solid({1, 1, 1, 0.28f}));
    for (Vector2 at : {Vector2{42, 38}, Vector2{520, 64}, Vector2{506, 26}}) {
        // Only the sparkle at y = 26 gets the small radius; the other two get 15.
        float r = at.y < 30 ? 9 : 15;
        p.Fill(TwinklePath(at, r, 0.12f), Paint::Solid(Hex(0xFFFBE0)));
        p.FillCircle(at, r * 0.25f, Paint::Solid(Color::White()));
    }
    return img;
}

Image MakeStudioLogo() {
    Image img(kStudioLogoWidth, kStudioLogoHeight);
    Painter p(img);
    // The tile's centre, (240, 130), not the picture's. Everything on the tile is placed from it
    // and moves along if the tile constants change.
    Vector2 c(kStudioLogoWidth * 0.5f, kStudioTileTop + kStudioTileSize * 0.5f);
    Path tile = Path().AddRoundRect(c.x - kStudioTileSize * 0.5f, kStudioTileTop, kStudioTileSize,
                                    kStudioTileSize, 52);
    SoftShadow(p, tile, {0, 8}, 7, Hex(0x05020F, 0.5f));
    FillOutlined(p, tile,
                 Paint::Linear(c - Vector2(80, 110), c + Vector2(80, 110), Hex(0x2FD0C8), Hex(0x2A1C7A)), 3);
    PaintWithin(p, tile, Path().AddEllipse(c - Vector2(30, 95), 150, 70), Paint::Solid({1, 1, 1, 0.12f}));
    // A carpet's weave as a border inside the tile: the loom in the name.
    p.Stroke(Path().AddRoundRect(c.x - 94, c.y - 94, 188, 188, 38), 2.5f, Paint::Solid(Hex(0xFFD26A, 0.55f)));
    Path moon = CrescentPath(c + Vector2(-10, 4), 62, {34, -22}, 54);
    Glow(p, moon, 3, 10, Hex(0xFFE9A0, 0.6f));
    // The double minus puts the gradient's pale start below the centre, at (180, 170); it runs up
    // to gold at (270, 70).
    FillOutlined(p, moon,
                 Paint::Linear(c - Vector2(60, -40), c + Vector2(30, -60), Hex(0xFFF6D0), Hex(0xFFC83C)),
                 2.5f);
    Vector2 sc = c + Vector2(46, -34);
    Path star = Path().AddStar(sc, 5, 24, 10);
    // Painted after the moon, so the star's halo also falls on the crescent.
    Glow(p, star, 2, 6, Hex(0xFFE9A0, 0.7f));
    FillOutlined(p, star, Paint::Radial(sc - Vector2(5, 6), 26, Hex(0xFFFBE0), Hex(0xFFC83C)), 2);
    for (Vector2 at : {Vector2{c.x + 70, c.y + 40}, Vector2{c.x + 20, c.y + 70}, Vector2{c.x - 70, c.y - 70}})
        p.Fill(TwinklePath(at, 7, 0.14f), Paint::Solid(Hex(0xFFFBE0, 0.9f)));

    Path name = TextPath("NIGHTLOOM", {240, 296}, 44, 3.2f);
    SoftShadow(p, name.Stroked(14), {0, 4}, 3, Hex(0x05020F, 0.5f));
    p.Stroke(name, 14, Paint::Solid(kInk));
    // The gradient spans 296 plus and minus 22, half of the 44 letter height. Move the text and
    // these ends must move with it.
    p.Stroke(name, 8, Paint::Linear({0, 274}, {0, 318}, Color::White(), Hex(0xD8D0FF)));
    Path games = TextPath("GAMES", {240, 356}, 22, 6);
    // Strokes of 8 and then 4 leave a 2 pixel ink rim, thinner than the 3 pixels around the larger
    // name.
    p.Stroke(games, 8, Paint::Solid(kInk));
    p.Stroke(games, 4, Paint::Solid(Hex(0x6FF0E4)));
    return img;
}

}  // namespace art
