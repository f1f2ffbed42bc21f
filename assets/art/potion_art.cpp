/*
 * Paints a small corked flask in layers, from a soft glow behind it to the gleam on its glass,
 * with the liquid clipped to the round belly.
 */
#include "assets/art/potion_art.h"

#include "assets/art/art_kit.h"

namespace art {

Image MakePotion() {
    Image img(kPotionWidth, kPotionHeight);
    Painter p(img);
    Vector2 belly(22, 34);
    float r = 14;
    // The glow fades to nothing at radius 22, which from x 22 just meets the picture's sides at 0
    // and 44.
    p.FillCircle(
        belly, 22,
        Paint::Radial(belly, 22,
                      {{0, Hex(0xFF6AC8, 0.55f)}, {0.6f, Hex(0xFF6AC8, 0.18f)}, {1, Hex(0xFF6AC8, 0)}}));

    Path flask;
    flask.AddCircle(belly, r);
    flask.AddRoundRect(17, 12, 10, 12, 2);
    Path lip = Path().AddRoundRect(14.5f, 10, 15, 4.5f, 2.2f);
    Path cork = Path().AddRoundRect(17.2f, 2.5f, 9.6f, 9.5f, 2.5f);
    p.Stroke(flask, 3.2f, Paint::Solid(kInk));
    p.Stroke(cork, 3.2f, Paint::Solid(kInk));
    Piece(p, cork, Paint::Linear({17, 0}, {27, 0}, Hex(0xC98A52), Hex(0x8E5530)), 0, Hex(0x6E3E22, 0.6f),
          1.5f);
    Path grain = Path().MoveTo({20, 4.5f}).LineTo({20, 9}).MoveTo({23.5f, 4}).LineTo({23.5f, 8.5f});
    p.Stroke(grain, 0.9f, Paint::Solid(Hex(0x6E3E22, 0.7f)));
    // Glass: faintly tinted, the potion glowing inside it.
    p.Fill(flask, Paint::Solid(Hex(0xE8F4FF, 0.5f)));
    Path liquid;
    // A wavy top edge on an oversized box; the clip below gives it the belly's shape.
    liquid.MoveTo({4, 29})
        .QuadTo({13, 26}, {22, 29})
        .QuadTo({31, 32}, {40, 28.5f})
        .LineTo({40, 50})
        .LineTo({4, 50})
        .Close();
    // The 3.2 px ink line is centred on radius 14, so its inner half reaches in to 12.4. Clipping
    // the liquid there leaves the ink uncovered.
    Path inside = Path().AddCircle(belly, r - 1.6f);
    PaintWithin(p, inside, liquid,
                Paint::Radial(belly + Vector2(-3, 2), 15,
                              {{0, Hex(0xFFB3E6)}, {0.45f, Hex(0xFF4FB4)}, {1, Hex(0xB0207E)}}));
    PaintWithin(p, inside,
                Path().AddCircle({17, 40}, 1.8f).AddCircle({26, 37}, 1.2f).AddCircle({22.5f, 43}, 1.0f),
                Paint::Solid({1, 1, 1, 0.7f}));
    // Comes after the cork, to cover its lower end.
    FillOutlined(p, lip, Paint::Linear({0, 10}, {0, 14.5f}, Hex(0xF4FAFF), Hex(0xB8C8E8)), 1.4f);
    Gleam(p, {12, 31}, {13, 24}, {19, 22.5f}, 2.6f, 0.85f);
    p.FillCircle({29.5f, 41}, 1.3f, Paint::Solid({1, 1, 1, 0.6f}));
    return img;
}

}  // namespace art
