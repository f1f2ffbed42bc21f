#pragma once
#include "platform/core/image.h"

// The screens' furniture: popup panels, buttons, icons, badges and small ornaments.
namespace art {

inline constexpr int kPanelWidth = 560;
inline constexpr int kPanelLargeHeight = 700;
inline constexpr int kPanelSmallHeight = 420;
/// Nine-slice border of the panels: the corners and their ornaments lie within this many pixels of the
/// picture's edges; everything between them stretches cleanly.
inline constexpr int kPanelSliceBorder = 72;
inline constexpr int kPillWidth = 360, kPillHeight = 110;
inline constexpr int kRoundButtonSize = 110;
inline constexpr int kBadgeNewSize = 80;
inline constexpr int kBadgeBangSize = 56;
inline constexpr int kSpinnerSize = 96;
inline constexpr int kShadeRampWidth = 8, kShadeRampHeight = 128;
inline constexpr int kRibbonWidth = 440, kRibbonHeight = 150;

engine::Image MakePanelLarge();
engine::Image MakePanelSmall();
/// Wide pill buttons without a label; the screen writes the label over the face, which is the upper
/// 100 pixels (the bottom 10 are the button's lip).
engine::Image MakeButtonGold();
engine::Image MakeButtonTeal();
engine::Image MakeButtonMagenta();
/// Round buttons with their icons.
engine::Image MakeButtonPlay();
engine::Image MakeButtonRestart();
engine::Image MakeButtonShare();
engine::Image MakeButtonLeaderboard();
engine::Image MakeButtonMoreGames();
engine::Image MakeButtonSoundOn();
engine::Image MakeButtonSoundOff();
engine::Image MakeButtonClose();
engine::Image MakeButtonTip();
/// The settings button's cog, and the settings screen's small steppers: less, more, back and on.
engine::Image MakeButtonSettings();
engine::Image MakeButtonMinus();
engine::Image MakeButtonPlus();
engine::Image MakeButtonLeft();
engine::Image MakeButtonRight();
/// A red seal with "NEW" for the more-games button.
engine::Image MakeBadgeNew();
/// An exclamation mark in a red circle.
engine::Image MakeBadgeBang();
/// A ring of dots, brightest at the top, that the engine turns; white, for tinting.
engine::Image MakeLoadingSpinner();
/// White, clear along the bottom and opaque along the top, easing between: tinted and stretched, it
/// lets a flat shade fade out without a seam.
engine::Image MakeShadeRamp();
/// A red ribbon with a golden star and "NEW BEST".
engine::Image MakeNewBestRibbon();

}  // namespace art
