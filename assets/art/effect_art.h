#pragma once
#include "platform/core/image.h"

// Particle and firework pieces: white on transparent, so the engine tints them to any colour.
namespace art {

inline constexpr int kSparkSize = 32;
inline constexpr int kStreakWidth = 16, kStreakHeight = 64;
inline constexpr int kDustPuffSize = 64;
inline constexpr int kSparkleSize = 48;
inline constexpr int kWindStreakWidth = 128, kWindStreakHeight = 24;
inline constexpr int kRingSize = 128;
inline constexpr int kStarBurstSize = 96;

/// A round glowing spark: a bright core fading out.
engine::Image MakeFireworkSpark();
/// A five-pointed spark with a soft halo.
engine::Image MakeFireworkStar();
/// A rising trail: bright head at the top, tail fading downwards.
engine::Image MakeFireworkStreak();
/// A soft puff of dust for landings.
engine::Image MakeDustPuff();
/// A four-pointed twinkle for pick-ups and appearances.
engine::Image MakeSparkle();
/// Horizontal swooshes left behind by a carpet flying off; the bright end is on the right.
engine::Image MakeWindStreak();
/// A thin glowing ring for the double jump.
engine::Image MakeRing();
/// A star with rays for Pello's fall.
engine::Image MakeStarBurst();

}  // namespace art
