/*
 * Draws emblem pictures from vector shapes and catalogue art, in a box centred on the origin that
 * reaches roughly 100 units each way, with y running down. Each public function wraps the caller's
 * transform in a Place, which converts box units to picture pixels for the helpers as well. Shapes
 * are painted from back to front, so the order of the calls decides what covers what.
 */
#include "tools/make_content/emblems.h"

#include <cmath>

#include "assets/art/art_catalogue.h"
#include "assets/art/art_kit.h"
#include "assets/art/carpet_art.h"
#include "assets/art/pello_art.h"

namespace make_content {

using namespace art;

namespace {

/// Maps the emblem box to the picture, with the stroke widths scaled alike.
struct Place {
    Affine map;
    // One factor for lengths, which the map does not convert: stroke widths, blur sizes and
    // gradient radii have to be multiplied by it by hand.
    float scale;

    explicit Place(const Affine& place) : map(place), scale(place.MeanScale()) {}
    // Gives a point in picture pixels, for gradients, gleams and paths made with a plain Path().
    Vector2 operator()(float x, float y) const { return map.Apply({x, y}); }
    // Takes points and radii in box units and maps them itself, so passing it results of at(...)
    // would apply the map twice.
    Path NewPath() const { return Path(map); }
};

/// The catalogue pivot of a picture in its own pixels (x right, y down).
Vector2 PivotPixel(ArtId id) {
    const ArtEntry& entry = ArtInfo(id);
    // The catalogue measures the pivot's y from the bottom, hence the flip: a pivot of (0.5, 0.25)
    // in a 200 by 100 picture becomes pixel (100, 75).
    return {entry.pivot.x * float(entry.width), (1 - entry.pivot.y) * float(entry.height)};
}

void Twinkles(Painter& p, const Place& at, std::initializer_list<Vector2> where, float radius) {
    for (Vector2 w : where)
        p.Fill(TwinklePath(at(w.x, w.y), radius * at.scale, 0.14f), Paint::Solid(Hex(0xFFFBE0)));
}

// Lights the stone from the upper left. With r = 25 the gradient starts 8.75 left of and 10 above
// the centre and ends 35 away, before the far rim at about 38, so that edge is fully dark. All
// proportions follow r, while the shadow offset and the outline width stay fixed in box units.
void Pebble(Painter& p, const Place& at, Vector2 c, float r, Color light, Color dark) {
    Path stone = at.NewPath().AddCircle(c, r);
    SoftShadow(p, stone, Vector2(0, 4) * at.scale, 3 * at.scale, Hex(0x0A0420, 0.4f));
    Piece(p, stone, Paint::Radial(at(c.x - r * 0.35f, c.y - r * 0.4f), r * 1.4f * at.scale, light, dark),
          2.5f * at.scale, WithAlpha(dark, 0.5f), r * 0.25f * at.scale);
    Gleam(p, at(c.x - r * 0.55f, c.y - r * 0.1f), at(c.x - r * 0.5f, c.y - r * 0.6f),
          at(c.x - r * 0.05f, c.y - r * 0.65f), r * 0.22f * at.scale);
}

void Lantern(Painter& p, const Place& at, Vector2 c, float s) {
    // The body measures 46 by 56 units at s = 1, and 57.5 by 70 at s = 1.25.
    const float w = 46 * s, h = 56 * s;
    Path glow = at.NewPath().AddEllipse(c, w * 0.9f, h * 0.9f);
    Glow(p, glow, 6 * at.scale, 14 * at.scale, Hex(0xFFB040, 0.55f));
    // The cord hangs below the body: at s = 1 it starts at 34 under the centre, just clear of the
    // lower cap, which ends at 32.
    p.Stroke(at.NewPath()
                 .MoveTo(c + Vector2(0, h * 0.5f + 6 * s))
                 .QuadTo(c + Vector2(-5 * s, h * 0.5f + 16 * s), c + Vector2(2 * s, h * 0.5f + 26 * s)),
             2.5f * at.scale, Paint::Solid(kInk));
    Path body = at.NewPath().AddRoundRect(c.x - w * 0.5f, c.y - h * 0.5f, w, h, w * 0.42f);
    Piece(p, body,
          Paint::Linear(at(c.x, c.y - h * 0.5f), at(c.x, c.y + h * 0.5f), Hex(0xFFE07A), Hex(0xF0542E)),
          2.5f * at.scale, Hex(0xB02A1E, 0.45f), 6 * s * at.scale);
    // Paper ribs, then the wooden caps.
    Path ribs = at.NewPath();
    for (float k : {-0.22f, 0.22f})
        ribs.MoveTo(c + Vector2(w * k, -h * 0.44f)).LineTo(c + Vector2(w * k, h * 0.44f));
    p.Stroke(ribs, 2 * at.scale, Paint::Solid(Hex(0xB03A1E, 0.55f)));
    // Each y is the top edge of a cap relative to the centre. At s = 1 the caps span -31 to -24
    // and 25 to 32, so both overlap the body's ends at -28 and 28 and leave no gap.
    for (float y : {-h * 0.5f - 3 * s, h * 0.5f - 3 * s}) {
        Path cap = at.NewPath().AddRoundRect(c.x - w * 0.28f, c.y + y, w * 0.56f, 7 * s, 3 * s);
        Piece(p, cap, Paint::Solid(Hex(0x7A3A1E)), 2 * at.scale);
    }
}

// Paints dough, icing and sprinkles in that order, with sizes as fractions of r; degrees turns the
// icing and the sprinkles but not the light on the dough.
void Donut(Painter& p, const Place& at, Vector2 c, float r, float degrees) {
    Path ring = at.NewPath().AddRing(c, r, r * 0.38f);
    Piece(
        p, ring,
        Paint::Radial(at(c.x - r * 0.3f, c.y - r * 0.3f), r * 1.4f * at.scale, Hex(0xF8C880), Hex(0xC07830)),
        2.5f * at.scale);
    // The right-hand transform applies first, so the icing turns about the donut's centre in box
    // units before it is mapped to the picture.
    Path icing(Affine(at.map) * Affine::RotateAbout(degrees, c));
    // Shifted by 0.08 r, the icing reaches at most 0.90 r from the centre and so stays within the
    // dough; its inner edge comes no closer than 0.38 r, the edge of the hole.
    icing.AddRing(c - Vector2(0, r * 0.08f), r * 0.82f, r * 0.46f);
    p.Fill(icing, Paint::Solid(Hex(0xFF7AC0)));
    Path sprinkles = at.NewPath();
    for (int i = 0; i < 6; ++i) {
        const float a = (float(i) * 60.0f + degrees) * engine::math::kDeg2Rad;
        // 0.64 r is the middle of the icing band, halfway between 0.46 r and 0.82 r.
        Vector2 m = c + Vector2(std::cos(a), std::sin(a)) * (r * 0.64f);
        sprinkles.MoveTo(m - Vector2(std::sin(a * 3), std::cos(a * 3)) * (r * 0.08f))
            .LineTo(m + Vector2(std::sin(a * 3), std::cos(a * 3)) * (r * 0.08f));
    }
    p.Stroke(sprinkles, r * 0.09f * at.scale, Paint::Solid(Hex(0xFFF6C0)));
}

}  // namespace

void DrawPelloEmblem(Painter& p, const Affine& place) {
    const Place at(place);
    // The carpet and the figure are both placed by this one point, so moving it keeps the feet on
    // the carpet.
    const Vector2 stand = at(0, 60);
    // The carpet's face under his soles lies a few pixels above its picture's middle.
    const Vector2 carpetAnchor = PivotPixel(ArtId::CarpetBlue) - Vector2(0, kCarpetStandAbovePivot);
    // Only the position and the mean scale of place reach the two images; a rotation in it would
    // move the standing point but not turn them.
    const float s = 1.12f * at.scale;
    p.FillEllipse(stand + Vector2(0, 8) * at.scale, 90 * at.scale, 26 * at.scale,
                  Paint::RadialEllipse(stand, 90 * at.scale, 26 * at.scale,
                                       {{0, Hex(0x6FF0E4, 0.4f)}, {1, Hex(0x6FF0E4, 0)}}));
    // Read from right to left: the anchor pixel goes to the origin, the image is scaled about it,
    // and the anchor then lands on the standing point. The carpet comes first so that the figure
    // covers it.
    p.DrawImage(MakeCarpetBlue(),
                Affine::Translate(stand) * Affine::Scale(s) * Affine::Translate(-carpetAnchor));
    p.DrawImage(MakePelloFull(), Affine::Translate(stand) * Affine::Scale(s) *
                                     Affine::Translate(-PivotPixel(ArtId::PelloFull)));
    Twinkles(p, at, {{-70, -62}, {72, -40}}, 11);
}

void DrawStarFisherEmblem(Painter& p, const Affine& place) {
    const Place at(place);
    // The moon, and a star caught on the line.
    const Vector2 moon = at(-52, -52);
    Path crescent = CrescentPath(moon, 30 * at.scale, Vector2(16, -10) * at.scale, 26 * at.scale);
    Glow(p, crescent, 2 * at.scale, 8 * at.scale, Hex(0xFFE6A8, 0.55f));
    p.Fill(crescent, Paint::Linear(moon + Vector2(-30, 20) * at.scale, moon + Vector2(10, -30) * at.scale,
                                   Hex(0xFFF7D6), Hex(0xFFD98A)));
    // The tip repeats the last point of the rod drawn further down; change both together or the
    // line comes off the rod.
    const Vector2 rodTip = at(70, -78), star = at(8, -18);
    // These points are already in picture pixels, so the path is a plain Path() and not one from
    // NewPath.
    p.Stroke(Path().MoveTo(rodTip).QuadTo(at(50, -20), star + Vector2(0, -20) * at.scale), 1.8f * at.scale,
             Paint::Solid(Hex(0xFFFBE0, 0.9f)));
    Path starShape = Path().AddStar(star, 5, 24 * at.scale, 10 * at.scale, -12);
    Glow(p, starShape, 3 * at.scale, 10 * at.scale, Hex(0xFFE07A, 0.7f));
    FillOutlined(p, starShape,
                 Paint::Radial(star - Vector2(5, 6) * at.scale, 28 * at.scale, Hex(0xFFFBE0), Hex(0xFFB627)),
                 2.5f * at.scale);
    // The boat with its rod, on the waves.
    Path rod = at.NewPath().MoveTo({34, 34}).QuadTo({54, -20}, {70, -78});
    // A wide ink stroke under a narrower coloured one leaves an outline of (6 - 3) / 2 = 1.5 units
    // on each side; the waves and the lamp's handle use the same method.
    p.Stroke(rod, 6 * at.scale, Paint::Solid(kInk));
    p.Stroke(rod, 3 * at.scale, Paint::Solid(Hex(0xC08A50)));
    Path hull = at.NewPath();
    hull.MoveTo({-62, 36})
        .LineTo({62, 36})
        .CubicTo({52, 66}, {30, 70}, {0, 70})
        .CubicTo({-30, 70}, {-52, 66}, {-62, 36})
        .Close();
    Piece(p, hull, Paint::Linear(at(0, 36), at(0, 70), Hex(0xE09050), Hex(0x9A4A22)), 3 * at.scale,
          Hex(0x6A2A12, 0.5f), 6 * at.scale);
    p.Stroke(at.NewPath().MoveTo({-54, 46}).LineTo({54, 46}), 3 * at.scale, Paint::Solid(Hex(0xFFD26A)));
    // Drawn after the hull so that the upper wave hides its bottom edge; the lower wave then goes
    // over the upper one and takes the darker colour.
    for (float y : {74.0f, 90.0f}) {
        Path wave = at.NewPath();
        wave.MoveTo({-96, y});
        // Each round adds a crest and a trough 32 units wide in all, so six rounds run from -96 to
        // 96.
        for (int i = 0; i < 6; ++i) {
            const float x = -96 + float(i) * 32;
            wave.QuadTo({x + 8, y - 9}, {x + 16, y}).QuadTo({x + 24, y + 9}, {x + 32, y});
        }
        p.Stroke(wave, 7 * at.scale, Paint::Solid(kInk));
        p.Stroke(wave, 4 * at.scale, Paint::Solid(y < 80 ? Hex(0x6FF0E4) : Hex(0x3AA8C8)));
    }
    Twinkles(p, at, {{-84, 2}, {80, 10}, {-10, -82}}, 8);
}

void DrawGenieRushEmblem(Painter& p, const Affine& place) {
    const Place at(place);
    // Smoke puffs from the spout up to the top, growing as they rise.
    Path smoke = at.NewPath();
    // k runs from 0 to 1 over ten circles: the first has radius 7 at (88, -2) by the spout, the
    // last radius 23 near (-25, -94). The sine makes the column sway.
    for (int i = 0; i <= 9; ++i) {
        const float k = float(i) / 9.0f;
        smoke.AddCircle({88 - k * 96 + std::sin(k * 5.0f) * 18, -2 - k * 92}, 7 + 16 * k);
    }
    Glow(p, smoke, 4 * at.scale, 10 * at.scale, Hex(0xC080FF, 0.55f));
    Piece(p, smoke, Paint::Linear(at(0, 0), at(0, -100), Hex(0xA060F0), Hex(0xF0E0FF)), 0,
          Hex(0x7A3AD0, 0.5f), 6 * at.scale);
    // The body: a round belly, the spout to the right.
    Path body = at.NewPath();
    body.MoveTo({-70, 14}).CubicTo({-64, -14}, {-30, -16}, {-20, -10});
    body.CubicTo({10, -22}, {44, -14}, {52, 10});
    body.CubicTo({70, 4}, {84, -6}, {96, -4});
    body.CubicTo({84, 10}, {68, 46}, {40, 52}).LineTo({-40, 52});
    body.CubicTo({-62, 44}, {-72, 30}, {-70, 14}).Close();
    SoftShadow(p, body, Vector2(0, 8) * at.scale, 5 * at.scale, Hex(0x5A1030, 0.45f));
    // An open curve whose ends lie inside the body; it is stroked before the body is painted, so
    // the body covers them.
    Path handle = at.NewPath().MoveTo({-56, 4}).CubicTo({-98, 0}, {-98, 44}, {-50, 40});
    p.Stroke(handle, 16 * at.scale, Paint::Solid(kInk));
    p.Stroke(handle, 10 * at.scale, Paint::Solid(Hex(0xF0A028)));
    Piece(p, body, Paint::Linear(at(0, -18), at(0, 52), Hex(0xFFF0A0), Hex(0xE08A1E)), 2.5f * at.scale,
          Hex(0xB85A10, 0.55f), 6 * at.scale);
    Path foot = at.NewPath().AddRoundRect(-36, 50, 72, 14, 6);
    Piece(p, foot, Paint::Linear(at(0, 50), at(0, 64), Hex(0xFFD23C), Hex(0xC06A10)), 2.5f * at.scale);
    // The lid and its knob share one path and are painted as a single piece.
    Path lid = at.NewPath().AddEllipse({-12, -12}, 28, 9).AddCircle({-12, -24}, 7);
    Piece(p, lid, Paint::Linear(at(0, -32), at(0, -2), Hex(0xFFF6C0), Hex(0xF0A028)), 2.5f * at.scale);
    Path gem = at.NewPath().AddCircle({-4, 24}, 8);
    Piece(p, gem, Paint::Radial(at(-6, 21), 10 * at.scale, Hex(0x9AFFF0), Hex(0x18A8B0)), 2 * at.scale);
    Gleam(p, at(-52, 18), at(-44, -2), at(-26, -4), 5 * at.scale);
    Twinkles(p, at, {{-40, -70}, {-80, -40}, {70, -66}}, 9);
}

void DrawLanternDriftEmblem(Painter& p, const Affine& place) {
    const Place at(place);
    // Goes from the smallest lantern to the largest, so the biggest one ends up in front.
    Lantern(p, at, {52, 48}, 0.72f);
    Lantern(p, at, {44, -46}, 0.9f);
    Lantern(p, at, {-36, 8}, 1.25f);
    Twinkles(p, at, {{-76, -70}, {-6, -80}, {84, 2}}, 8);
}

void DrawPebblePopEmblem(Painter& p, const Affine& place) {
    const Place at(place);
    struct Colours {
        Color light, dark;
    };
    const Colours kinds[] = {{Hex(0xFFA090), Hex(0xD8303A)},
                             {Hex(0x86F7E8), Hex(0x129A94)},
                             {Hex(0xFFF0A0), Hex(0xE89A10)},
                             {Hex(0xD0B8FF), Hex(0x6A40D8)},
                             {Hex(0xB4F58A), Hex(0x3AA82C)}};
    // Each number is an index into kinds, and -1 leaves the middle free for the burst. A new index
    // needs a matching colour pair.
    const int pattern[3][3] = {{0, 1, 2}, {3, -1, 3}, {4, 2, 1}};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const int kind = pattern[row][col];
            // Centres lie 60 apart around the origin: row 0, column 2 gives (60, -60). With radius
            // 25 that leaves 10 units between neighbours.
            const Vector2 c(float(col - 1) * 60, float(row - 1) * 60);
            if (kind >= 0) Pebble(p, at, c, 25, kinds[kind].light, kinds[kind].dark);
        }
    // The popping one: a burst of light where a pebble was.
    Path burst = at.NewPath().AddStar({0, 0}, 8, 34, 14, 10);
    Glow(p, burst, 3 * at.scale, 10 * at.scale, Hex(0xFFF0A0, 0.8f));
    FillOutlined(p, burst, Paint::Radial(at(0, 0), 34 * at.scale, Hex(0xFFFFFF), Hex(0xFFD23C)),
                 2 * at.scale);
    Twinkles(p, at, {{-30, -30}, {30, 28}, {32, -32}}, 7);
}

void DrawOrbitBakeryEmblem(Painter& p, const Affine& place) {
    const Place at(place);
    // The same -18 degrees turns the donut positions below; change all four together, or the
    // donuts leave the ring.
    const Affine tilt = at.map * Affine::Rotate(-18);
    Path orbit(tilt);
    orbit.AddEllipse({0, 0}, 88, 30);
    p.Stroke(orbit, 3 * at.scale, Paint::Solid(Hex(0xFFFBE0, 0.6f)));
    // Behind the planet, the planet, then in front of it.
    Donut(p, at, Affine::Rotate(-18).Apply({50, -24}), 16, 20);
    Path planet = at.NewPath().AddCircle({0, 0}, 48);
    Glow(p, planet, 3 * at.scale, 12 * at.scale, Hex(0xFF9ADA, 0.5f));
    Piece(p, planet, Paint::Radial(at(-16, -18), 70 * at.scale, Hex(0xFFD0E8), Hex(0xC04A9A)), 3 * at.scale,
          Hex(0x8A2A70, 0.5f), 9 * at.scale);
    Path craters = at.NewPath().AddCircle({-18, 12}, 9).AddCircle({16, -20}, 6).AddCircle({22, 18}, 5);
    p.Fill(craters, Paint::Solid(Hex(0xA03A86, 0.45f)));
    // Three overlapping circles and a band form one path; the band runs from -50 to -36 and so
    // sits over the planet's top at -48.
    Path chef = at.NewPath().AddCircle({-6, -50}, 12).AddCircle({8, -52}, 12).AddCircle({1, -60}, 12);
    chef.AddRoundRect(-12, -50, 26, 14, 3);
    Piece(p, chef, Paint::Solid(Color::White()), 2.5f * at.scale, Hex(0xC8C0E0, 0.8f), 3 * at.scale);
    Donut(p, at, Affine::Rotate(-18).Apply({-80, 8}), 22, -30);
    Donut(p, at, Affine::Rotate(-18).Apply({40, 30}), 19, 70);
    Twinkles(p, at, {{-70, -60}, {74, -66}, {80, 60}}, 8);
}

}  // namespace make_content
