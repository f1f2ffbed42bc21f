#pragma once
#include <span>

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

/// Seconds to whole frames at the clip rate.
int ToFrames(float seconds);

/// A tone as it sounds, sample after sample: its oscillator, glide and vibrato carry on from one
/// sample to the next, so it can be rendered in pieces.
class ToneVoice {
public:
    explicit ToneVoice(const Tone& tone);

    /// Adds the tone's next samples into `out`: all of it, or up to where the tone ends.
    void AddTo(std::span<float> out);
    /// Moves on by `frames` without sounding: for a tone that began before the rendering did.
    void Skip(int frames);
    /// Frames left to sound.
    int remaining() const { return m_frames - m_index; }

private:
    float Next();

    Tone m_tone;
    Oscillator m_oscillator;
    int m_frames;
    int m_gateFrames;
    float m_glideStep;
    float m_vibratoStep;
    float m_hz;
    float m_vibratoPhase = 0;
    int m_index = 0;
};
