/*
 * Draws the switches, volume step and focus frame of the settings screen, each on a clear picture
 * of its own. MakeToggle serves both switch states, which share their geometry and differ in track
 * colours and knob position, so one can replace the other without a jump.
 */
#include "assets/art/settings_art.h"

#include "assets/art/art_kit.h"

namespace art {
namespace {

Image MakeToggle(bool on) {
    Image img(kToggleWidth, kToggleHeight);
    Painter p(img);
    // The track is 108 by 50 with 6 pixels above and 8 below, where the shadow is pushed. A radius
    // of half the height makes the ends full half circles.
    const float x = 6, y = 6, w = kToggleWidth - 12, h = kToggleHeight - 14, r = h * 0.5f;
    Path track = Path().AddRoundRect(x, y, w, h, r);
    SoftShadow(p, track, {0, 3}, 3, Hex(0x0A0420, 0.45f));
    FillOutlined(p, track,
                 on ? Paint::Linear({0, y}, {0, y + h}, Hex(0x8AE86A), Hex(0x2E9E2A))
                    : Paint::Linear({0, y}, {0, y + h}, Hex(0x2A1858), Hex(0x4A3488)),
                 2.2f);
    // The track looks sunk in: a shade under its top edge.
    PaintWithin(p, track, Path().AddRect(x, y, w, 10),
                Paint::Linear({0, y}, {0, y + 10}, {0, 0, 0, 0.25f}, {0, 0, 0, 0}));
    // The knob is centred on the rounded end's own centre, x 89 when on and 31 when off, so its
    // radius of 20 leaves an even 5 pixel margin. It is drawn after the shade, which would
    // otherwise darken its top.
    const Vector2 knob(on ? x + w - r : x + r, y + r);
    Path disc = Path().AddCircle(knob, r - 5);
    SoftShadow(p, disc, {0, 2}, 2, Hex(0x000000, 0.35f));
    FillOutlined(p, disc, Paint::Radial(knob - Vector2(4, 5), r, Hex(0xFFFFFF), Hex(0xD8CCF0)), 1.6f);
    return img;
}

}  // namespace

Image MakeToggleOn() {
    return MakeToggle(true);
}

Image MakeToggleOff() {
    return MakeToggle(false);
}

Image MakeVolumeStep() {
    Image img(kVolumeStepWidth, kVolumeStepHeight);
    Painter p(img);
    p.Fill(Path().AddRoundRect(2, 2, kVolumeStepWidth - 4, kVolumeStepHeight - 4, 5),
           Paint::Solid(Color::White()));
    return img;
}

Image MakeRowFocus() {
    Image img(kRowFocusWidth, kRowFocusHeight);
    Painter p(img);
    Path frame = Path().AddRoundRect(5, 5, kRowFocusWidth - 10, kRowFocusHeight - 10, 24);
    p.Fill(frame, Paint::Solid(Hex(0xFFD26A, 0.12f)));
    // The glow is made from the stroked outline rather than the filled shape, so the middle keeps
    // only its faint tint. The crisp line then goes over it.
    Glow(p, frame.Stroked(3), 1, 3, Hex(0xFFD26A, 0.5f));
    p.Stroke(frame, 3, Paint::Solid(Hex(0xFFE58A, 0.95f)));
    return img;
}

}  // namespace art
