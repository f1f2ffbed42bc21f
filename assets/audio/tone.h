#pragma once
#include <span>
#include <vector>

#include "assets/audio/envelope.h"
#include "assets/audio/oscillator.h"

/// One enveloped note of one oscillator: the building block of every effect and tune.
struct Tone {
    Waveform wave = Waveform::Pulse;
    float duty = 0.5f;  // pulse width; 0.5 is a square, 0.125 a thin, nasal buzz
    float hz = 440;
    float glide = 0;    // semitones the pitch slides by over the gate (negative falls)
    float gate = 0.1f;  // seconds held before the release starts
    Adsr envelope;
    float volume = 0.5f;
    float vibratoHz = 0;
    float vibratoDepth = 0;  // semitones either way

    float duration() const { return gate + envelope.release; }
};

/// A tone and when it starts, in seconds from the start of the sound.
struct PlacedTone {
    float start = 0;
    Tone tone;
};

/// Mixes the tones into a mono buffer at the clip rate. With `loopSeconds` > 0 the buffer is exactly
/// that long and whatever sounds past its end wraps round to its start, so the buffer loops without
/// a seam; otherwise it lasts until the last tone has faded out.
std::vector<float> RenderTones(std::span<const PlacedTone> tones, float loopSeconds = 0);
