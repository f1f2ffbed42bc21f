#pragma once
#include "platform/core/image.h"
#include "tools/make_content/promoted_game.h"

// The pictures the sample feeds name, sized for the game's 640-pixel-wide portrait screen.
namespace make_content {

/// A list item's picture: a rounded tile beside the item's title and description.
inline constexpr int kIconSize = 180;
/// The more-games screen's bottom banner, shown at its own size along the bottom of the screen.
inline constexpr int kBottomBannerWidth = 600, kBottomBannerHeight = 200;
/// The start-of-run popup's picture, shown at its own size in the middle of the screen. Opaque, so it
/// can be served as JPEG too.
inline constexpr int kPopupBannerWidth = 480, kPopupBannerHeight = 600;

engine::Image MakeIcon(const PromotedGame& game);
engine::Image MakeBottomBanner(const PromotedGame& game);
engine::Image MakePopupBanner(const PromotedGame& game);

}  // namespace make_content
