// The recipes of the game's music. The melodies use the Hijaz mode on D (D Eb F# G A Bb C), whose
// augmented second between Eb and F# gives the Arabian-nights colour.

#include "assets/audio/note_sequence.h"
#include "assets/audio/sound_bank.h"
#include "assets/audio/tone_clip.h"
#include "base/custom_enum.h"

using CustomEnum::BGM;

namespace {

// Music stays a little under the effects. A tune streams as it plays, so its loudest sample cannot be
// found first: it is measured once from a whole rendering at gain 1 (the sound bank's tests check it).
constexpr float kMusicPeak = 0.7f;
constexpr float kMainLoudest = 1.40f;
constexpr float kOpeningLoudest = 1.51f;
constexpr float kGameOverLoudest = 0.83f;

const Tone kLead{.duty = 0.25f,
                 .envelope = {0.01f, 0.1f, 0.6f, 0.08f},
                 .volume = 0.3f,
                 .vibratoHz = 5.5f,
                 .vibratoDepth = 0.15f};
const Tone kBass{.wave = Waveform::Triangle, .envelope = {0.005f, 0.1f, 0.8f, 0.06f}, .volume = 0.45f};
// The doumbek's deep "dum" (a falling triangle) and its sharp "tek" (a tick of noise).
const Tone kDum{
    .wave = Waveform::Triangle, .glide = -12, .envelope = {0.001f, 0.12f, 0.0f, 0.03f}, .volume = 0.5f};
const Tone kTek{.wave = Waveform::Noise, .envelope = {0.001f, 0.04f, 0.0f, 0.02f}, .volume = 0.15f};

ToneSchedule MainTheme() {
    // Twelve bars at 120 bpm: 24 seconds. The last bar leads back into the first.
    Song song{.bpm = 120, .loopBeats = 48};
    song.tracks.push_back({.voice = kLead,
                           .notes = "D5:0.5 Eb5 F#5 G5 A5:1 G5:0.5 F#5 | G5 F#5 Eb5 F#5 D5:2 | "
                                    "C5:0.5 D5 Eb5 C5 D5:1 Bb4 | A4:0.5 Bb4 C5 Bb4 A4:2 | "
                                    "D5:0.5 Eb5 F#5 G5 A5 Bb5 A5:1 | G5:0.5 A5 Bb5 A5 G5:1 F#5 | "
                                    "Eb5:0.5 F#5 G5 F#5 Eb5 D5 C5:1 | D5:3 -:1 | "
                                    "Bb4:1 C5:0.5 D5 Eb5:1 D5 | C5:1 D5:0.5 Eb5 F#5:1 Eb5 | "
                                    "D5:0.5 Eb5 D5 C5 Bb4 A4 Bb4 C5 | D5:2 A4:1 -:1",
                           .hold = 0.85f});
    // Each bar: root, root, fifth, root, in the rhythm of the dum.
    song.tracks.push_back({.voice = kBass,
                           .notes =
                               "D2:1.5 D2:0.5 A2:1 D2 | Eb2:1.5 Eb2:0.5 Bb2:1 Eb2 | C2:1.5 C2:0.5 G2:1 C2 | "
                               "D2:1.5 D2:0.5 A2:1 D2 | D2:1.5 D2:0.5 A2:1 D2 | G2:1.5 G2:0.5 D3:1 G2 | "
                               "C2:1.5 C2:0.5 G2:1 C2 | D2:1.5 D2:0.5 A2:1 D2 | G2:1.5 G2:0.5 D3:1 G2 | "
                               "C2:1.5 C2:0.5 G2:1 C2 | Eb2:1.5 Eb2:0.5 Bb2:1 Eb2 | D2:1.5 D2:0.5 A2:1 D2",
                           .hold = 0.8f});
    // The maqsum rhythm: dum tek - tek dum - tek tek.
    song.tracks.push_back({.voice = kDum, .notes = "A2:2 A2:2", .hold = 0.3f, .repeat = 12});
    song.tracks.push_back(
        {.voice = kTek, .notes = "-:0.5 C9:1 C9:1.5 C9:0.5 C9:0.5", .hold = 0.1f, .repeat = 12});
    // A reedy drone on the tonic, swelling every two bars.
    song.tracks.push_back({.voice = {.duty = 0.125f, .envelope = {0.2f, 0.3f, 0.5f, 0.3f}, .volume = 0.08f},
                           .notes = "D4:8",
                           .repeat = 6});
    return ScheduleSong(song);
}

ToneSchedule OpeningFanfare() {
    Song song{.bpm = 132};
    const Adsr brass{0.005f, 0.08f, 0.7f, 0.1f};
    song.tracks.push_back({.voice = {.envelope = brass, .volume = 0.3f, .vibratoHz = 6, .vibratoDepth = 0.1f},
                           .notes = "A4:0.3333 A4 A4 D5:1 Eb5:0.5 F#5 A5 G5 F#5 Eb5 D5:2"});
    song.tracks.push_back({.voice = {.duty = 0.25f, .envelope = brass, .volume = 0.18f},
                           .notes = "F#4:0.3333 F#4 F#4 A4:1 C5:0.5 D5 F#5 Eb5 D5 C5 A4:2"});
    song.tracks.push_back({.voice = kBass, .notes = "D3:1 D3 C3 Eb3 D3:3"});
    song.tracks.push_back({.voice = kDum, .notes = "A2:1 A2 -:3 A2:2", .hold = 0.3f});
    song.tracks.push_back({.voice = kTek, .notes = "C9:0.25 C9 C9 C9", .hold = 0.3f});
    song.tracks.push_back(
        {.voice = {.wave = Waveform::Noise, .envelope = {0.001f, 0.8f, 0.0f, 0.1f}, .volume = 0.2f},
         .notes = "-:5 C9:2"});
    return ScheduleSong(song);
}

ToneSchedule GameOverTune() {
    Song song{.bpm = 90};
    song.tracks.push_back({.voice = {.duty = 0.5f,
                                     .envelope = {0.02f, 0.2f, 0.5f, 0.3f},
                                     .volume = 0.3f,
                                     .vibratoHz = 5,
                                     .vibratoDepth = 0.25f},
                           .notes = "A4:0.5 G4 F#4 Eb4 D4:1 C4:0.5 Bb3 A3:1 D4"});
    song.tracks.push_back({.voice = kBass, .notes = "D3:2 C3 D3"});
    song.tracks.push_back({.voice = {.duty = 0.125f, .envelope = {0.1f, 0.3f, 0.5f, 0.3f}, .volume = 0.08f},
                           .notes = "D4:2 Eb4 D4"});
    return ScheduleSong(song);
}

}  // namespace

std::vector<std::shared_ptr<const engine::AudioClip>> MakeMusic() {
    std::vector<std::shared_ptr<const engine::AudioClip>> clips(CustomEnum::BGM_COUNT);
    clips[static_cast<size_t>(BGM::MAIN)] = MakeTuneClip("MAIN", MainTheme(), kMusicPeak / kMainLoudest);
    clips[static_cast<size_t>(BGM::OPENING)] =
        MakeTuneClip("OPENING", OpeningFanfare(), kMusicPeak / kOpeningLoudest);
    clips[static_cast<size_t>(BGM::GAMEOVER)] =
        MakeTuneClip("GAMEOVER", GameOverTune(), kMusicPeak / kGameOverLoudest);
    return clips;
}
