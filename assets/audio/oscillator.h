#pragma once
#include <cmath>
#include <cstdint>

#include "platform/audio/audio_clip.h"

/// The voices of an old sound chip.
enum class Waveform {
    Pulse,     // square at a duty of 0.5, thinner and brighter below
    Triangle,  // soft, for bass, whistles and thumps
    Noise,     // a 15-bit shift register clocked at the tone's frequency: hiss when high, rumble when low
};

/// A phase-accumulating oscillator producing one sample per call, roughly in -1..1.
/// Every waveform starts at zero and has no DC offset, so enveloped notes start and end without clicks.
/// Inline: it runs once per sample of every tone synthesised.
class Oscillator {
public:
    explicit Oscillator(Waveform wave, float duty = 0.5f) : m_wave(wave), m_duty(duty) {}

    /// The next sample at `hz`, then advances by one sample period.
    float Next(float hz) {
        float out = 0;
        switch (m_wave) {
            case Waveform::Pulse:
                // High for `duty` of the cycle, shifted so the average is zero at any duty.
                out = 2.0f * ((m_phase < m_duty ? 1.0f : 0.0f) - m_duty);
                break;
            case Waveform::Triangle: {
                // A quarter cycle ahead, so the wave starts at zero on its way up.
                float p = m_phase + 0.25f;
                if (p >= 1.0f) p -= 1.0f;
                out = 1.0f - 4.0f * std::fabs(p - 0.5f);
                break;
            }
            case Waveform::Noise:
                out = m_noiseValue;
                break;
        }
        m_phase += hz * kPeriod;
        if (m_phase >= 1.0f) {
            m_phase -= std::floor(m_phase);
            if (m_wave == Waveform::Noise) StepNoise();
        }
        return out;
    }

private:
    static constexpr float kPeriod = 1.0f / engine::AudioClip::kSampleRate;

    void StepNoise() {
        const uint32_t bit = (m_noise ^ (m_noise >> 1)) & 1u;
        m_noise = (m_noise >> 1) | (bit << 14);
        m_noiseValue = (m_noise & 1u) ? 1.0f : -1.0f;
    }

    Waveform m_wave;
    float m_duty;
    float m_phase = 0;     // 0..1 through the current cycle
    uint32_t m_noise = 1;  // shift register; never 0
    float m_noiseValue = 0;
};
