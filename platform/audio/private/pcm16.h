#pragma once
#include <algorithm>
#include <cstdint>

namespace engine {

/// Samples are kept and played as signed 16-bit. Scaling by 2^15 keeps power-of-two levels exact.
constexpr float kPcm16Scale = 32768.0f;

/// Rounds half away from zero. Plain arithmetic rather than lrint, which is a library call here: this
/// runs for every sample the mixer outputs.
inline int16_t ToPcm16(float sample) {
    const float scaled = std::clamp(sample * kPcm16Scale, -32768.0f, 32767.0f);
    return static_cast<int16_t>(scaled + (scaled >= 0 ? 0.5f : -0.5f));
}

}  // namespace engine
