#pragma once
#include "platform/core/image.h"

// The game's title and the studio's mark.
namespace art {

inline constexpr int kTitleLogoWidth = 560, kTitleLogoHeight = 240;
inline constexpr int kStudioLogoWidth = 480, kStudioLogoHeight = 400;

/// "PELLO" in plump golden letters with a little carpet flying under them.
engine::Image MakeTitleLogo();
/// Our studio's mark: a crescent and star over a rounded square, and "NIGHTLOOM GAMES" beneath.
engine::Image MakeStudioLogo();

}  // namespace art
