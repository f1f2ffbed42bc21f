#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "assets/audio/tone.h"

/// A tone and the frame where it starts.
struct ScheduledTone {
    int64_t start = 0;
    Tone tone;
};

/// The tones of one sound in the order they start, and how long the sound is.
class ToneSchedule {
public:
    /// With `loopSeconds` > 0 the sound is exactly that long and loops: whatever sounds past its end
    /// goes on over its start, so it loops without a seam. Otherwise it lasts until the last tone has
    /// faded out.
    explicit ToneSchedule(std::span<const PlacedTone> tones, float loopSeconds = 0);

    int64_t frames() const { return m_frames; }
    bool loops() const { return m_loops; }
    std::span<const ScheduledTone> tones() const { return m_tones; }

private:
    std::vector<ScheduledTone> m_tones;
    int64_t m_frames = 0;
    bool m_loops;
};
