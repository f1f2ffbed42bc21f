#include "assets/audio/tone.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_clip.h"

namespace {

constexpr float kRate = engine::AudioClip::kSampleRate;

int ToFrames(float seconds) {
    return static_cast<int>(std::lround(seconds * kRate));
}

// Adds one tone into `out` from frame `start`, wrapping past the end when `wrap` is set.
void AddTone(std::vector<float>& out, int start, const Tone& tone, bool wrap) {
    const int frames = ToFrames(tone.duration());
    const int gateFrames = std::max(1, ToFrames(tone.gate));
    const int size = static_cast<int>(out.size());
    // The glide is exponential, so it sounds even in pitch; it holds its end pitch in the release.
    const float glideStep = std::exp2(tone.glide / 12.0f / gateFrames);
    const float vibratoStep = tone.vibratoHz / kRate;
    constexpr float kSemitone =
        0.05776227f;  // ln 2 / 12, as 2^(x / 12) is about 1 + x * kSemitone for small x

    Oscillator oscillator(tone.wave, tone.duty);
    float hz = tone.hz;
    float vibratoPhase = 0;
    int index = start;
    for (int i = 0; i < frames; ++i, ++index) {
        if (index >= size) {
            if (!wrap) break;
            index -= size;
        }
        float pitch = hz;
        if (tone.vibratoDepth != 0) {
            const float lfo = 1.0f - 4.0f * std::fabs(vibratoPhase - 0.5f);  // triangle, -1..1
            pitch *= 1.0f + tone.vibratoDepth * kSemitone * lfo;
            vibratoPhase += vibratoStep;
            if (vibratoPhase >= 1.0f) vibratoPhase -= 1.0f;
        }
        const float level = tone.envelope.At(i / kRate, tone.gate);
        out[static_cast<size_t>(index)] += oscillator.Next(pitch) * level * tone.volume;
        if (i < gateFrames) hz *= glideStep;
    }
}

}  // namespace

std::vector<float> RenderTones(std::span<const PlacedTone> tones, float loopSeconds) {
    const bool loop = loopSeconds > 0;
    int size = loop ? ToFrames(loopSeconds) : 0;
    if (!loop)
        for (const PlacedTone& p : tones)
            size = std::max(size, ToFrames(p.start) + ToFrames(p.tone.duration()));

    std::vector<float> out(static_cast<size_t>(size), 0.0f);
    if (size == 0) return out;
    for (const PlacedTone& p : tones) AddTone(out, ToFrames(p.start) % size, p.tone, loop);
    return out;
}
