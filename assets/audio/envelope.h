#pragma once
#include <algorithm>

/// Attack, decay, sustain, release: the loudness of a note over time. Times are seconds, sustain is
/// a level 0..1. A percussive sound has sustain 0 and fades out during its decay.
struct Adsr {
    float attack = 0.005f;
    float decay = 0.05f;
    float sustain = 0.7f;
    float release = 0.05f;

    /// The level `t` seconds into a note held for `gate` seconds: rises, settles, then fades to
    /// exactly 0 at gate + release. Inline: it runs once per sample of every tone synthesised.
    float At(float t, float gate) const {
        if (t < gate) return Held(t);
        if (release <= 0) return 0;
        // Squared fade: sounds like a natural decay and still lands on zero.
        const float left = std::max(0.0f, 1.0f - (t - gate) / release);
        return Held(gate) * left * left;
    }

private:
    float Held(float t) const {
        if (t < attack) return t / attack;
        t -= attack;
        if (t < decay) return 1.0f - (1.0f - sustain) * (t / decay);
        return sustain;
    }
};
