#pragma once
#include "platform/core/image.h"

// The flying carpets: the blue normal one and the red mad one, and a loose tassel for rigs that swing them.
namespace art {

inline constexpr int kCarpetWidth = 172;
inline constexpr int kCarpetHeight = 48;
/// Where Pello's soles look right on the carpet: this many pixels above its pivot (the middle of the
/// picture), on the far half of the face seen from above.
inline constexpr float kCarpetStandAbovePivot = 7;
inline constexpr int kTasselWidth = 14;
inline constexpr int kTasselHeight = 24;

engine::Image MakeCarpetBlue();
engine::Image MakeCarpetRed();
/// A golden tassel hanging from its knot; the pivot is the knot.
engine::Image MakeCarpetTassel();

}  // namespace art
