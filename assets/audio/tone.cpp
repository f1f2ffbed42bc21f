#include "assets/audio/tone.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_clip.h"

namespace {
constexpr float kRate = engine::AudioClip::kSampleRate;
// ln 2 / 12, as 2^(x / 12) is about 1 + x * kSemitone for small x.
constexpr float kSemitone = 0.05776227f;
}  // namespace

int ToFrames(float seconds) {
    return static_cast<int>(std::lround(seconds * kRate));
}

ToneVoice::ToneVoice(const Tone& tone)
    : m_tone(tone),
      m_oscillator(tone.wave, tone.duty),
      m_frames(ToFrames(tone.duration())),
      m_gateFrames(std::max(1, ToFrames(tone.gate))),
      // The glide is exponential, so it sounds even in pitch; it holds its end pitch in the release.
      m_glideStep(std::exp2(tone.glide / 12.0f / m_gateFrames)),
      m_vibratoStep(tone.vibratoHz / kRate),
      m_hz(tone.hz) {}

float ToneVoice::Next() {
    float pitch = m_hz;
    if (m_tone.vibratoDepth != 0) {
        const float lfo = 1.0f - 4.0f * std::fabs(m_vibratoPhase - 0.5f);  // triangle, -1..1
        pitch *= 1.0f + m_tone.vibratoDepth * kSemitone * lfo;
        m_vibratoPhase += m_vibratoStep;
        if (m_vibratoPhase >= 1.0f) m_vibratoPhase -= 1.0f;
    }
    const float level = m_tone.envelope.At(m_index / kRate, m_tone.gate);
    const float sample = m_oscillator.Next(pitch) * level * m_tone.volume;
    if (m_index < m_gateFrames) m_hz *= m_glideStep;
    ++m_index;
    return sample;
}

void ToneVoice::AddTo(std::span<float> out) {
    // A local copy: the compiler may keep its state in registers, as `out` cannot alias it.
    ToneVoice voice = *this;
    const size_t n = std::min(out.size(), size_t(remaining()));
    for (size_t i = 0; i < n; ++i) out[i] += voice.Next();
    *this = voice;
}

void ToneVoice::Skip(int frames) {
    ToneVoice voice = *this;
    for (int i = std::min(frames, remaining()); i > 0; --i) voice.Next();
    *this = voice;
}
