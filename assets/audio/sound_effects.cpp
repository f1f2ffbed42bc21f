// The recipes of the game's sound effects: a few tones each, in the manner of an old sound chip.

#include <string>

#include "assets/audio/note_sequence.h"
#include "assets/audio/sound_bank.h"
#include "assets/audio/tone_clip.h"
#include "base/custom_enum.h"

using CustomEnum::Sound;

namespace {

// Effects sit a little louder than the music so they cut through it.
constexpr float kEffectPeak = 0.85f;

// Percussive envelope: a fixed 2 ms attack, then a straight fall to a sustain of 0. The gate still
// matters, because a gate shorter than attack plus decay cuts the fall off, and the release fades
// whatever level is left. Pluck(0.15f, 0.05f) with a gate of 0.05 s is still at about 0.68 when
// the release starts, and is silent at 0.1 s.
constexpr Adsr Pluck(float decay, float release) {
    return {0.002f, decay, 0.0f, release};
}

// A single blip of 50 ms: 20 ms of gate and 30 ms of release. The gate closes 1 ms before the
// decay would end, so the level is about 0.34 then and the sustain of 0.3 is never quite reached.
ToneSchedule ButtonClick() {
    const PlacedTone tones[] = {
        {0,
         {.duty = 0.25f, .hz = 1400, .glide = -7, .gate = 0.02f, .envelope = {0.001f, 0.02f, 0.3f, 0.03f}}},
    };
    return ToneSchedule(tones);
}

ToneSchedule GameOverSting() {
    // A slow fall onto the tonic, with a wavering voice.
    Song song{.bpm = 240};
    // Lengths carry on, so F#4 and Eb4 also last one beat and D4 arrives on beat 3, together with
    // the bass's D3 below. At 240 bpm a beat is 0.25 s, which puts that landing at 0.75 s.
    song.tracks.push_back({.voice = {.duty = 0.5f,
                                     .envelope = {0.01f, 0.1f, 0.6f, 0.25f},
                                     .volume = 0.5f,
                                     .vibratoHz = 5,
                                     .vibratoDepth = 0.3f},
                           .notes = "G4:1 F#4 Eb4 D4:3"});
    song.tracks.push_back({.voice = {.wave = Waveform::Triangle, .envelope = {0.01f, 0.1f, 0.8f, 0.25f}},
                           .notes = "G3:3 D3:3",
                           .hold = 0.95f});
    return ScheduleSong(song);
}

// Three half-beat pickups lead to a long chord at beat 1.5, or 0.45 s at 200 bpm. Every track has
// to reach 1.5 beats at the same point, by notes or by a rest, or the final hit falls apart.
ToneSchedule BestScoreFanfare() {
    Song song{.bpm = 200};
    const Adsr brass{0.005f, 0.1f, 0.7f, 0.3f};
    song.tracks.push_back({.voice = {.duty = 0.25f, .envelope = brass, .vibratoHz = 6, .vibratoDepth = 0.2f},
                           .notes = "D5:0.5 F#5 A5 D6:2.5"});
    song.tracks.push_back({.voice = {.envelope = brass, .volume = 0.3f}, .notes = "A4:0.5 D5 F#5 A5:2.5"});
    song.tracks.push_back(
        {.voice = {.wave = Waveform::Triangle, .envelope = brass}, .notes = "D3:1.5 D3:2.5"});
    // The cymbal waits out the pickups. Its hold of 0.3 gives a gate of 0.75 beats (0.225 s), so
    // the 0.5 s decay is cut at a little over half level and closed by the 50 ms release.
    song.tracks.push_back(
        {.voice = {.wave = Waveform::Noise, .envelope = Pluck(0.5f, 0.05f), .volume = 0.25f},
         .notes = "-:1.5 C9:2.5",
         .hold = 0.3f});
    return ScheduleSong(song);
}

ToneSchedule BestScoreLoop() {
    // Glittering arpeggios with an echo a dotted eighth behind; two bars that loop.
    const std::string_view arpeggio =
        "D6:0.25 A5 F#5 A5 D6 A5 F#5 A5 D6 A5 F#5 A5 D6 A5 F#5 A5 | "
        "C6 G5 Eb5 G5 C6 G5 Eb5 G5 D6 A5 F#5 A5 D6 A5 F#5 A5";
    const Tone chime{.duty = 0.125f, .envelope = Pluck(0.12f, 0.02f), .volume = 0.35f};
    Tone echo = chime;
    echo.volume = 0.15f;
    // The loop length must equal what the tracks add up to: 32 arpeggio notes of 0.25, 16 ticks of
    // 0.5 and four bass notes of 2 are 8 beats each, 3.2 s at 150 bpm.
    Song song{.bpm = 150, .loopBeats = 8};
    song.tracks.push_back({.voice = chime, .notes = arpeggio, .hold = 0.5f});
    // The delay pushes the echo's last three notes to beats 8, 8.25 and 8.5. They wrap round to 0,
    // 0.25 and 0.5, filling the gap before the echo's own first note at 0.75, so the repeat has no
    // hole.
    song.tracks.push_back({.voice = echo, .notes = arpeggio, .hold = 0.5f, .delay = 0.75f});
    song.tracks.push_back(
        {.voice = {.wave = Waveform::Noise, .envelope = Pluck(0.03f, 0.01f), .volume = 0.08f},
         .notes = "C9:0.5",
         .hold = 0.2f,
         .repeat = 16});
    song.tracks.push_back(
        {.voice = {.wave = Waveform::Triangle, .envelope = {0.005f, 0.1f, 0.8f, 0.06f}, .volume = 0.3f},
         .notes = "D3:2 A2:2 C3:2 D3:2"});
    return ScheduleSong(song);
}

// A short burst of noise for the impact, over by 0.1 s, on top of a falling pulse that carries on
// to 0.35 s.
ToneSchedule Hit() {
    const PlacedTone tones[] = {
        {0,
         {.wave = Waveform::Noise,
          .hz = 4000,
          .glide = -24,
          .gate = 0.05f,
          .envelope = Pluck(0.15f, 0.05f),
          .volume = 0.6f}},
        {0,
         {.hz = 700, .glide = -24, .gate = 0.25f, .envelope = {0.001f, 0.05f, 0.6f, 0.1f}, .volume = 0.4f}},
    };
    return ToneSchedule(tones);
}

// The faint pulse starts an octave above the triangle and adds brightness to it. Glide, gate,
// envelope and vibrato are the same in both, so that they are heard as one whistle; change them
// together.
ToneSchedule FallingWhistle() {
    const Adsr held{0.02f, 0.1f, 0.8f, 0.2f};
    const PlacedTone tones[] = {
        {0,
         {.wave = Waveform::Triangle,
          .hz = 1800,
          .glide = -36,
          .gate = 1.0f,
          .envelope = held,
          .volume = 0.6f,
          .vibratoHz = 7,
          .vibratoDepth = 0.3f}},
        {0,
         {.duty = 0.125f,
          .hz = 3600,
          .glide = -36,
          .gate = 1.0f,
          .envelope = held,
          .volume = 0.08f,
          .vibratoHz = 7,
          .vibratoDepth = 0.3f}},
    };
    return ToneSchedule(tones);
}

// Each note starts before the previous one has faded: A5 rings until 0.21 s while D6 enters at
// 0.07. Note names must be spelt as NoteNumber expects, since a bad one yields -1 and NoteHz would
// turn that into a wrong pitch.
ToneSchedule PotionChime() {
    const Adsr bell{0.002f, 0.08f, 0.4f, 0.15f};
    const PlacedTone tones[] = {
        {0.00f,
         {.duty = 0.25f, .hz = NoteHz(NoteNumber("A5")), .gate = 0.06f, .envelope = bell, .volume = 0.45f}},
        {0.07f,
         {.duty = 0.25f, .hz = NoteHz(NoteNumber("D6")), .gate = 0.15f, .envelope = bell, .volume = 0.45f}},
        {0.14f,
         {.duty = 0.125f, .hz = NoteHz(NoteNumber("D7")), .gate = 0.05f, .envelope = bell, .volume = 0.15f}},
    };
    return ToneSchedule(tones);
}

ToneSchedule PowerReadyChime() {
    Song song{.bpm = 250};  // sixteenths of 60 ms
    // Both tracks fill two beats: three sixteenths plus 1.25 here, one note of 2 below. The D7
    // begins at 0.18 s, is held for 0.27 s and takes 0.25 s to fade, so it is the last thing
    // heard.
    song.tracks.push_back({.voice = {.duty = 0.25f,
                                     .envelope = {0.002f, 0.05f, 0.6f, 0.25f},
                                     .volume = 0.45f,
                                     .vibratoHz = 8,
                                     .vibratoDepth = 0.15f},
                           .notes = "D6:0.25 F#6 A6 D7:1.25"});
    song.tracks.push_back(
        {.voice = {.wave = Waveform::Triangle, .envelope = {0.002f, 0.1f, 0.5f, 0.2f}}, .notes = "D5:2"});
    return ScheduleSong(song);
}

// Noise and pulse both sweep upwards, and the D7 ping enters at 0.2 s, while they are still held,
// to crown the rise.
ToneSchedule DoubleJumpWhoosh() {
    const PlacedTone tones[] = {
        {0,
         {.wave = Waveform::Noise,
          .hz = 800,
          .glide = 36,
          .gate = 0.3f,
          .envelope = {0.05f, 0.1f, 0.7f, 0.1f},
          .volume = 0.35f}},
        {0,
         {.duty = 0.125f,
          .hz = 300,
          .glide = 24,
          .gate = 0.25f,
          .envelope = {0.005f, 0.05f, 0.6f, 0.1f},
          .volume = 0.35f}},
        {0.2f,
         {.duty = 0.25f,
          .hz = NoteHz(NoteNumber("D7")),
          .gate = 0.05f,
          .envelope = Pluck(0.08f, 0.05f),
          .volume = 0.25f}},
    };
    return ToneSchedule(tones);
}

ToneSchedule JumpBoing() {
    // A rising pitch with a fast wobble is what makes a spring sound like a spring.
    const Adsr spring{0.002f, 0.04f, 0.6f, 0.08f};
    // The triangle doubles the pulse an octave below, with equal glide and vibrato so the two bend
    // together. At 18 Hz about two wobbles fit into the 0.12 s gate; a much slower vibrato would
    // not complete one.
    const PlacedTone tones[] = {
        {0,
         {.hz = 180,
          .glide = 19,
          .gate = 0.12f,
          .envelope = spring,
          .volume = 0.4f,
          .vibratoHz = 18,
          .vibratoDepth = 1}},
        {0,
         {.wave = Waveform::Triangle,
          .hz = 90,
          .glide = 19,
          .gate = 0.12f,
          .envelope = spring,
          .volume = 0.5f,
          .vibratoHz = 18,
          .vibratoDepth = 1}},
    };
    return ToneSchedule(tones);
}

// The falling triangle gives the weight and lasts 80 ms; the low-clocked noise adds a scuff that
// is gone after 40 ms.
ToneSchedule LandingThump() {
    const PlacedTone tones[] = {
        {0,
         {.wave = Waveform::Triangle,
          .hz = 150,
          .glide = -12,
          .gate = 0.04f,
          .envelope = Pluck(0.08f, 0.04f),
          .volume = 0.8f}},
        {0,
         {.wave = Waveform::Noise,
          .hz = 600,
          .gate = 0.02f,
          .envelope = Pluck(0.03f, 0.02f),
          .volume = 0.2f}},
    };
    return ToneSchedule(tones);
}

// The nine flaps start 0.05 s apart, from 0 to 0.4, climbing from 1500 to 3900 Hz and from volume
// 0.2 to 0.52. Each is silent after 20 ms, which leaves gaps that make it flutter.
ToneSchedule MadCarpetCrash() {
    std::vector<PlacedTone> tones;
    tones.reserve(9);
    // The carpet tumbling: ever harder flaps of noise over a wobbling growl, then the crash.
    for (int i = 0; i < 9; ++i)
        tones.push_back({i * 0.05f,
                         {.wave = Waveform::Noise,
                          .hz = 1500.0f + 300.0f * i,
                          .gate = 0.01f,
                          .envelope = Pluck(0.04f, 0.01f),
                          .volume = 0.2f + 0.04f * i}});
    // The gate ends at 0.45, just where the crash tones start, and the 50 ms release overlaps
    // them. Move those three values together if the tumble gets longer or shorter.
    tones.push_back({0,
                     {.hz = 90,
                      .glide = -5,
                      .gate = 0.45f,
                      .envelope = {0.01f, 0.1f, 0.8f, 0.05f},
                      .volume = 0.3f,
                      .vibratoHz = 12,
                      .vibratoDepth = 2}});
    tones.push_back({0.45f,
                     {.wave = Waveform::Noise,
                      .hz = 6000,
                      .glide = -12,
                      .gate = 0.05f,
                      .envelope = Pluck(0.6f, 0.1f),
                      .volume = 0.6f}});
    tones.push_back({0.45f,
                     {.wave = Waveform::Triangle,
                      .hz = 120,
                      .glide = -24,
                      .gate = 0.2f,
                      .envelope = Pluck(0.25f, 0.05f),
                      .volume = 0.6f}});
    return ToneSchedule(tones);
}

// A rising D major chord, its notes 40 ms apart but each fading for 80 ms, so they blur into a
// shimmer. The noise only sharpens the first 20 ms.
ToneSchedule CarpetSparkle() {
    const Adsr glint{0.001f, 0.05f, 0.3f, 0.08f};
    const PlacedTone tones[] = {
        {0.00f,
         {.duty = 0.125f, .hz = NoteHz(NoteNumber("A6")), .gate = 0.03f, .envelope = glint, .volume = 0.3f}},
        {0.04f,
         {.duty = 0.125f, .hz = NoteHz(NoteNumber("D7")), .gate = 0.03f, .envelope = glint, .volume = 0.3f}},
        {0.08f,
         {.duty = 0.125f, .hz = NoteHz(NoteNumber("F#7")), .gate = 0.06f, .envelope = glint, .volume = 0.3f}},
        {0.00f,
         {.wave = Waveform::Noise,
          .hz = 9000,
          .gate = 0.01f,
          .envelope = Pluck(0.03f, 0.01f),
          .volume = 0.1f}},
    };
    return ToneSchedule(tones);
}

}  // namespace

std::vector<std::shared_ptr<const engine::AudioClip>> MakeSoundEffects() {
    struct Recipe {
        Sound sound;
        const char* name;
        ToneSchedule (*make)();
    };
    // The order of rows is free, because each clip is stored by its enum value.
    static constexpr Recipe kRecipes[] = {
        {Sound::BTN_COMMON, "BTN_COMMON", ButtonClick},
        {Sound::RESULT_GAMEOVER, "RESULT_GAMEOVER", GameOverSting},
        {Sound::RESULT_BEST_SCORE, "RESULT_BEST_SCORE", BestScoreFanfare},
        {Sound::RESULT_BEST_SCORE_LOOP, "RESULT_BEST_SCORE_LOOP", BestScoreLoop},
        {Sound::DIE, "DIE", Hit},
        {Sound::DIE_DOWN, "DIE_DOWN", FallingWhistle},
        {Sound::ITEM, "ITEM", PotionChime},
        {Sound::ITEM_GET, "ITEM_GET", PowerReadyChime},
        {Sound::ITEM_JUMP, "ITEM_JUMP", DoubleJumpWhoosh},
        {Sound::JUMP, "JUMP", JumpBoing},
        {Sound::LANDING, "LANDING", LandingThump},
        {Sound::DIE_MAD, "DIE_MAD", MadCarpetCrash},
        {Sound::START_CARPET, "START_CARPET", CarpetSparkle},
    };
    // Adding a sound to the enum without a recipe stops the build here. Only the number of rows is
    // compared: a sound listed twice in place of another would pass and leave the other's slot
    // null.
    static_assert(std::size(kRecipes) == CustomEnum::SOUND_COUNT);

    std::vector<std::shared_ptr<const engine::AudioClip>> clips(CustomEnum::SOUND_COUNT);
    for (const Recipe& r : kRecipes)
        clips[static_cast<size_t>(r.sound)] = MakeEffectClip(r.name, r.make(), kEffectPeak);
    return clips;
}
