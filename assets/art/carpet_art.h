#pragma once
#include "platform/core/image.h"

// The flying carpets: the blue normal one and the red mad one, each a woven middle that is safe to stand
// on between two burning ends that are not, and the loose flame that rigs set flickering over each end.
namespace art {

inline constexpr int kCarpetWidth = 172;
inline constexpr int kCarpetHeight = 48;
/// Where Pello's soles look right on the carpet: this many pixels above its pivot (the middle of the
/// picture), on the far half of the face seen from above.
inline constexpr float kCarpetStandAbovePivot = 7;
/// The woven middle reaches this many pixels either side of the picture's middle; beyond it the ends
/// burn. The deadly boxes of a carpet start exactly here.
inline constexpr float kCarpetWeaveHalfWidth = 60;
/// How far from the middle the fire reaches, the loose flames included: where the deadly boxes end.
inline constexpr float kCarpetFireReach = 98;
inline constexpr int kFlameWidth = 22;
inline constexpr int kFlameHeight = 34;
/// The flame's base sits this far up from the bottom of its picture, as a fraction of its height.
inline constexpr float kFlameBaseFromBottom = 0.2f;

engine::Image MakeCarpetBlue();
engine::Image MakeCarpetRed();
/// One tongue of fire rising from its base; the pivot is the base.
engine::Image MakeCarpetFlame();

}  // namespace art
