#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

/// Samples are kept and played as signed 16-bit. Scaling by 2^15 keeps power-of-two levels exact.
constexpr float kPcm16Scale = 32768.0f;

inline int16_t ToPcm16(float sample) {
    return static_cast<int16_t>(std::clamp(std::lrint(sample * kPcm16Scale), -32768L, 32767L));
}

}  // namespace engine
