#pragma once
#include <cmath>

namespace engine {

/// The mixer's last stage: leaves a sample alone up to a knee, and above it bends the level smoothly
/// (with a tanh, whose slope 1 at the knee matches the straight part) towards a ceiling it never
/// passes, so that any pile-up of sounds stays below full scale without the harsh edge of clipping.
struct SoftLimiter {
    static constexpr float kKnee = 0.5f;
    /// Below full scale by more than a 16-bit step, so rounding never lands on it.
    static constexpr float kCeiling = 0.97f;

    static float Apply(float x) {
        const float size = std::fabs(x);
        if (size <= kKnee) return x;
        constexpr float kRoom = kCeiling - kKnee;
        return std::copysign(kKnee + kRoom * std::tanh((size - kKnee) / kRoom), x);
    }
};

}  // namespace engine
