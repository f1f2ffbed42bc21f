#include "assets/audio/note_sequence.h"

#include <gtest/gtest.h>

#include <cmath>

#include "assets/audio/tone_stream.h"
#include "platform/audio/audio_clip.h"

namespace {

constexpr float kRate = engine::AudioClip::kSampleRate;

double Rms(const std::vector<float>& s, float fromSeconds, float toSeconds) {
    const size_t from = size_t(fromSeconds * kRate), to = std::min(s.size(), size_t(toSeconds * kRate));
    double energy = 0;
    for (size_t i = from; i < to; ++i) energy += double(s[i]) * s[i];
    return to > from ? std::sqrt(energy / double(to - from)) : 0;
}

// A steady triangle: continuous, so any cut in it shows as a jump between neighbouring samples.
const Tone kOrgan{.wave = Waveform::Triangle, .envelope = {0.001f, 0.0f, 1.0f, 0.01f}, .volume = 0.5f};

TEST(NoteNumber, ReadsNamesWithSharpsFlatsAndOctaves) {
    const struct {
        const char* name;
        int note;
    } cases[] = {{"C4", 60},  {"A4", 69},  {"F#3", 54}, {"Bb5", 82}, {"Cb4", 59}, {"B#3", 60},
                 {"C0", 12},  {"G9", 127}, {"H4", -1},  {"c4", -1},  {"C", -1},   {"C#", -1},
                 {"Cx4", -1}, {"C44", -1}, {"-", -1},   {"", -1}};
    for (const auto& c : cases) EXPECT_EQ(NoteNumber(c.name), c.note) << c.name;
    EXPECT_FLOAT_EQ(NoteHz(69), 440.0f);
    EXPECT_FLOAT_EQ(NoteHz(57), 220.0f);
}

TEST(ScheduleSong, PlacesNotesAndRestsByBeatsWithLengthsCarryingOn) {
    Song song{.bpm = 60};  // one beat a second
    song.tracks.push_back({.voice = kOrgan, .notes = "A4:0.5 | -:1 A4", .hold = 1});
    const auto s = RenderTones(ScheduleSong(song));

    EXPECT_NEAR(s.size() / kRate, 2.5f + 0.01f, 0.001f)
        << "the last note takes the rest's length of one beat";
    EXPECT_GT(Rms(s, 0.0f, 0.5f), 0.2);
    EXPECT_EQ(Rms(s, 0.52f, 1.5f), 0.0);
    EXPECT_GT(Rms(s, 1.5f, 2.5f), 0.2);
}

TEST(ScheduleSong, RepeatsAfterTheDelay) {
    Song song{.bpm = 120};  // half a second a beat
    song.tracks.push_back({.voice = kOrgan, .notes = "A4:1 -:1", .hold = 0.5f, .repeat = 2, .delay = 1});
    const auto s = RenderTones(ScheduleSong(song));
    EXPECT_EQ(Rms(s, 0.0f, 0.5f), 0.0);
    EXPECT_GT(Rms(s, 0.5f, 0.75f), 0.2);
    EXPECT_EQ(Rms(s, 0.77f, 1.5f), 0.0);
    EXPECT_GT(Rms(s, 1.5f, 1.75f), 0.2);
    EXPECT_NEAR(s.size() / kRate, 1.76f, 0.001f) << "a trailing rest adds no silence";
}

TEST(ScheduleSong, ALoopIsExactlyItsLengthAndNotesPastTheEndFinishAtTheStart) {
    Song song{.bpm = 60, .loopBeats = 1};
    // Starts half-way and lasts a whole beat, so its second half must sound at the loop's start.
    song.tracks.push_back({.voice = kOrgan, .notes = "-:0.5 C3:1", .hold = 1});
    const auto s = RenderTones(ScheduleSong(song));

    ASSERT_EQ(s.size(), size_t(kRate));
    EXPECT_GT(Rms(s, 0.0f, 0.49f), 0.2);
    EXPECT_GT(Rms(s, 0.5f, 1.0f), 0.2);
    // The seam is as smooth as any other step of the wave (a triangle at 131 Hz moves 0.006 a sample).
    EXPECT_LT(std::fabs(s.front() - s.back()), 0.01f);
    EXPECT_GT(std::fabs(s.front()), 0.05f) << "the seam falls mid-wave, where a cut would show";
}

}  // namespace
