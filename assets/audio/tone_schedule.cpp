/*
 * Fixes the length of a sound first, then places its tones within that length, sorted by start
 * frame.
 */
#include "assets/audio/tone_schedule.h"

#include <algorithm>

ToneSchedule::ToneSchedule(std::span<const PlacedTone> tones, float loopSeconds) : m_loops(loopSeconds > 0) {
    if (m_loops) {
        m_frames = ToFrames(loopSeconds);
    } else {
        for (const PlacedTone& p : tones)
            m_frames = std::max<int64_t>(m_frames, ToFrames(p.start) + ToFrames(p.tone.duration()));
    }
    // An empty sound keeps no tones; the remainder below needs a length above zero.
    if (m_frames == 0) return;
    m_tones.reserve(tones.size());
    for (const PlacedTone& p : tones) m_tones.push_back({ToFrames(p.start) % m_frames, p.tone});
    // Stable, so tones starting on the same frame keep the order they were given in.
    std::stable_sort(m_tones.begin(), m_tones.end(),
                     [](const ScheduledTone& a, const ScheduledTone& b) { return a.start < b.start; });
}
