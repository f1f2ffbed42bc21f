#pragma once
#include "assets/art/art_kit.h"

// The game's candy-like buttons: a coloured face over a darker lip, glossy on top, inked round.
namespace art {

struct ButtonColours {
    Color light, base, lip;
};

inline constexpr ButtonColours kGoldButton{Hex(0xFFE58A), Hex(0xFFB627), Hex(0xB8600E)};
inline constexpr ButtonColours kTealButton{Hex(0x86F7E8), Hex(0x1FC2B4), Hex(0x0C6A74)};
inline constexpr ButtonColours kMagentaButton{Hex(0xFFA3DA), Hex(0xEE3F9C), Hex(0x8A1660)};
inline constexpr ButtonColours kPurpleButton{Hex(0xBBA0FF), Hex(0x7650EE), Hex(0x3A1F86)};
inline constexpr ButtonColours kBlueButton{Hex(0x94D8FF), Hex(0x3A98F2), Hex(0x1A4FA0)};
inline constexpr ButtonColours kRedButton{Hex(0xFFA090), Hex(0xEE4848), Hex(0x8E1C2C)};
inline constexpr ButtonColours kGreenButton{Hex(0xB4F58A), Hex(0x4CC63C), Hex(0x21701E)};
inline constexpr ButtonColours kOrangeButton{Hex(0xFFCB8A), Hex(0xFF8A2A), Hex(0x9E4210)};

/// A button's body in the rectangle (x, y, w, h) with corner radius r; the lip takes the bottom
/// `depth` pixels, so the face is h - depth tall. Returns the face's shape, for icons and clipping.
Path DrawButtonBody(Painter& p, float x, float y, float w, float h, float r, float depth,
                    const ButtonColours& c);

/// A white icon with a soft shadow of the button's lip colour beneath it.
void DrawIcon(Painter& p, const Path& icon, const ButtonColours& c,
              engine::FillRule rule = engine::FillRule::NonZero);

}  // namespace art
