#pragma once
#include "platform/core/image.h"

namespace art {

inline constexpr int kPotionWidth = 44;
inline constexpr int kPotionHeight = 52;

/// A round flask of glowing pink potion with a cork. Its pivot is the middle of the round belly.
engine::Image MakePotion();

}  // namespace art
