#pragma once
#include "platform/core/image.h"

// Illustrations: how to play, the picture that is shared, and our house advertisement.
namespace art {

inline constexpr int kTipPictureWidth = 440, kTipPictureHeight = 340;
inline constexpr int kShareCardWidth = 600, kShareCardHeight = 400;
inline constexpr int kHouseAdWidth = 640, kHouseAdHeight = 1136;

/// A finger tapping, Pello on his carpet and an arrow up to the carpet above.
engine::Image MakeTipPicture();
/// The shared picture's background: night sky, moon, Pello riding a carpet, room on the right for the
/// score. Opaque.
engine::Image MakeShareCard();
/// A full-screen promotion of "GENIE RUSH", another game of ours. Opaque.
engine::Image MakeHouseAd();

}  // namespace art
