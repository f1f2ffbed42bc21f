#pragma once
#include "platform/core/image.h"

// The settings screen's own furniture: switches, the steps of a volume and the mark of the row in focus.
namespace art {

inline constexpr int kToggleWidth = 120, kToggleHeight = 64;
inline constexpr int kVolumeStepWidth = 16, kVolumeStepHeight = 40;
inline constexpr int kRowFocusWidth = 520, kRowFocusHeight = 84;

/// A switch: a green track with its knob on the right, or a dark one with the knob on the left.
engine::Image MakeToggleOn();
engine::Image MakeToggleOff();
/// One step of a volume bar, white for tinting: lit steps gold, the others dim.
engine::Image MakeVolumeStep();
/// A soft golden frame behind the row the keys move.
engine::Image MakeRowFocus();

}  // namespace art
