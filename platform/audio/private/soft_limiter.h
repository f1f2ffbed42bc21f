#pragma once
#include <cmath>

namespace engine {

/// The mixer's last stage: leaves a sample alone up to a knee, and above it bends the level smoothly
/// towards a ceiling below full scale that it never passes, so that any pile-up of sounds stays clear
/// of full scale without the harsh edge of clipping.
///
/// The bend is tanh-like: x (27 + x²) / (27 + 9 x²), which starts with slope 1 (matching the straight
/// part below the knee), rises steadily and meets its ceiling with slope 0 at x = 3. It costs a
/// division, not a tanh, for every loud sample.
struct SoftLimiter {
    static constexpr float kKnee = 0.5f;
    /// Below full scale by more than a 16-bit step, so rounding never lands on it.
    static constexpr float kCeiling = 0.97f;

    static float Apply(float x) {
        const float size = std::fabs(x);
        if (size <= kKnee) return x;
        constexpr float kRoom = kCeiling - kKnee;
        const float u = std::fmin((size - kKnee) / kRoom, 3.0f);
        const float bent = u * (27 + u * u) / (27 + 9 * u * u);
        return std::copysign(kKnee + kRoom * bent, x);
    }
};

}  // namespace engine
