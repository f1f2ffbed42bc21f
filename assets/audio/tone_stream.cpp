/*
 * Mixes scheduled tones into caller-sized buffers by cutting each request at the pass end. Voices
 * unfinished after one piece stay in a list and continue in the next, across the wrap too.
 */
#include "assets/audio/tone_stream.h"

#include <algorithm>

namespace {
// More tones than any recipe sounds at once, so the stream does not reallocate as it plays.
constexpr size_t kSoundingReserve = 64;
}  // namespace

ToneStream::ToneStream(const ToneSchedule& schedule, float gain) : m_schedule(schedule), m_gain(gain) {
    m_sounding.reserve(kSoundingReserve);
    if (!schedule.loops()) return;
    for (const ScheduledTone& t : schedule.tones()) {
        ToneVoice voice(t.tone);
        const int64_t soundedByTheEnd = schedule.frames() - t.start;
        // A 250-frame tone starting at 900 of 1000 skips 100 frames and carries its last 150 into
        // the start.
        if (voice.remaining() <= soundedByTheEnd) continue;
        voice.Skip(int(soundedByTheEnd));
        m_sounding.push_back(voice);
    }
}

void ToneStream::Render(std::span<float> out) {
    std::fill(out.begin(), out.end(), 0.0f);
    const int64_t frames = m_schedule.frames();
    if (frames == 0) return;
    for (size_t done = 0; done < out.size();) {
        // At position 900 of 1000, a 256-frame request becomes pieces of 100 and 156.
        const size_t n = size_t(std::min<int64_t>(int64_t(out.size() - done), frames - m_position));
        RenderPiece(out.subspan(done, n));
        done += n;
        m_position += int64_t(n);
        if (m_position == frames) {
            m_position = 0;
            m_next = 0;
        }
    }
    for (float& s : out) s *= m_gain;
}

void ToneStream::RenderPiece(std::span<float> piece) {
    // Carried voices go first; tones started below mix themselves before joining the list, so none
    // is added twice.
    for (ToneVoice& voice : m_sounding) voice.AddTo(piece);
    const auto tones = m_schedule.tones();
    const int64_t end = m_position + int64_t(piece.size());
    // Relies on tones being ordered by start: the first one at or past the end stops the search.
    for (; m_next < tones.size() && tones[m_next].start < end; ++m_next) {
        ToneVoice voice(tones[m_next].tone);
        voice.AddTo(piece.subspan(size_t(tones[m_next].start - m_position)));
        m_sounding.push_back(voice);
    }
    std::erase_if(m_sounding, [](const ToneVoice& v) { return v.remaining() == 0; });
}

std::vector<float> RenderTones(const ToneSchedule& schedule, float gain) {
    std::vector<float> out(size_t(schedule.frames()));
    ToneStream(schedule, gain).Render(out);
    return out;
}
