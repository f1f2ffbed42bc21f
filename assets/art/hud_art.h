#pragma once
#include "platform/core/image.h"

// What sits over the play field: the pause button, the potion gauge, the double-jump screen and "+3".
namespace art {

inline constexpr int kPauseButtonSize = 80;
inline constexpr int kGaugeWidth = 300, kGaugeHeight = 50;
inline constexpr int kGaugeGlowWidth = 340, kGaugeGlowHeight = 90;
inline constexpr int kScreenWidth = 640, kScreenHeight = 1136;
/// The double-jump glow is smooth, so it is drawn at a quarter of the screen's size and stretched.
inline constexpr int kEdgeGlowWidth = kScreenWidth / 4, kEdgeGlowHeight = kScreenHeight / 4;
inline constexpr int kPlusThreeWidth = 150, kPlusThreeHeight = 100;
inline constexpr int kPlusThreeBurstSize = 160;

engine::Image MakePauseButton();
/// The gauge's frame: an empty track of five slots.
engine::Image MakeGaugeFrame();
/// The gauge's filling, the same size as the frame and drawn over it; the engine shows its left part by
/// fill amount. Slot marks sit at exact fifths of the width, so each potion fills exactly one slot.
engine::Image MakeGaugeFill();
/// A soft halo drawn behind the gauge while it is full, centred on it.
engine::Image MakeGaugeFullGlow();
/// The double-jump screen's two frames, kEdgeGlowWidth x kEdgeGlowHeight pixels to be stretched over the
/// whole screen: a glow round the screen's edges over a clear middle. The frames
/// differ only by a gentle shift of the glow along the edges, so alternating them shimmers but never
/// flashes.
engine::Image MakeDoubleJumpFrame0();
engine::Image MakeDoubleJumpFrame1();
/// "+3" in golden outlined letters.
engine::Image MakePlusThree();
/// Golden rays drawn behind "+3".
engine::Image MakePlusThreeBurst();

}  // namespace art
