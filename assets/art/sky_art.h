#pragma once
#include "platform/core/image.h"

// The night sky behind the carpets: the tall backdrop, the repeating star field above it and the clouds.
namespace art {

inline constexpr int kSkyWidth = 640;
inline constexpr int kSkyHeight = 1400;
inline constexpr int kStarFieldWidth = 640;
inline constexpr int kStarFieldHeight = 1136;
inline constexpr int kCloudSmallWidth = 220, kCloudSmallHeight = 110;
inline constexpr int kCloudMediumWidth = 300, kCloudMediumHeight = 130;
inline constexpr int kCloudLargeWidth = 360, kCloudLargeHeight = 150;

/// Deep indigo at the top to violet and a teal glow at the horizon, stars, a crescent moon and far
/// domes and minarets along the bottom. Opaque.
engine::Image MakeSkyBackground();
/// Stars only on the flat colour of the sky's top row; repeats seamlessly up and down. Opaque.
engine::Image MakeStarField();
engine::Image MakeCloudSmall();
engine::Image MakeCloudMedium();
engine::Image MakeCloudLarge();

}  // namespace art
