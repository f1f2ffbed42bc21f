#pragma once
#include "platform/core/image.h"

// The game's title and the studio's mark.
namespace art {

inline constexpr int kTitleLogoWidth = 560, kTitleLogoHeight = 240;
inline constexpr int kStudioLogoWidth = 480, kStudioLogoHeight = 400;
/// The studio mark's rounded square, centred across the picture: its top edge this many pixels under the
/// picture's top, and its side. Whatever hides behind the mark hides behind this square.
inline constexpr float kStudioTileTop = 20, kStudioTileSize = 220;

/// "PELLO" in plump golden letters with a little carpet flying under them.
engine::Image MakeTitleLogo();
/// Our studio's mark: a crescent and star over a rounded square, and "NIGHTLOOM GAMES" beneath.
engine::Image MakeStudioLogo();

}  // namespace art
