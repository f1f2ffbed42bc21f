#include "assets/audio/sound_bank.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/custom_enum.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/sound_recipe.h"

using engine::AudioClip;

namespace {

using Clips = std::vector<std::shared_ptr<const AudioClip>>;

// Made once for the whole suite, as the game does at start-up: recipes, no samples.
const Clips& Effects() {
    static const Clips clips = MakeSoundEffects();
    return clips;
}
const Clips& Music() {
    static const Clips clips = MakeMusic();
    return clips;
}

// The bank is held as a function, not as a reference to its clips, so filling the table builds
// nothing. It also serves as a tag: comparing it with Music tells a tune from an effect.
struct Expected {
    const Clips& (*bank)();
    int index;
    const char* name;
    float minSeconds, maxSeconds;
    bool looped;
    const AudioClip& clip() const { return *bank()[size_t(index)]; }
};

/// The clip's sound once through, as a mixer's worker makes it.
std::vector<float> Render(const AudioClip& clip) {
    // The buffer is sized from frames(), so a looped clip gives exactly one pass and its last
    // sample is the one before the seam.
    std::vector<float> samples(size_t(clip.frames()));
    clip.recipe()->Start()->Render(samples);
    return samples;
}

using CustomEnum::BGM;
using CustomEnum::Sound;
constexpr int S(Sound s) {
    return static_cast<int>(s);
}
constexpr int B(BGM b) {
    return static_cast<int>(b);
}

const Expected kExpected[] = {
    {Effects, S(Sound::BTN_COMMON), "BTN_COMMON", 0.02f, 0.15f, false},  // on every button press
    {Effects, S(Sound::RESULT_GAMEOVER), "RESULT_GAMEOVER", 0.8f, 2.5f, false},
    {Effects, S(Sound::RESULT_BEST_SCORE), "RESULT_BEST_SCORE", 0.8f, 2.5f, false},
    {Effects, S(Sound::RESULT_BEST_SCORE_LOOP), "RESULT_BEST_SCORE_LOOP", 1.0f, 6.0f, true},
    {Effects, S(Sound::DIE), "DIE", 0.15f, 0.8f, false},
    {Effects, S(Sound::DIE_DOWN), "DIE_DOWN", 0.5f, 2.0f, false},
    {Effects, S(Sound::ITEM), "ITEM", 0.1f, 0.6f, false},
    {Effects, S(Sound::ITEM_GET), "ITEM_GET", 0.3f, 1.2f, false},
    {Effects, S(Sound::ITEM_JUMP), "ITEM_JUMP", 0.15f, 0.8f, false},
    {Effects, S(Sound::JUMP), "JUMP", 0.08f, 0.4f, false},
    {Effects, S(Sound::LANDING), "LANDING", 0.04f, 0.3f, false},
    {Effects, S(Sound::DIE_MAD), "DIE_MAD", 0.4f, 1.5f, false},
    {Effects, S(Sound::START_CARPET), "START_CARPET", 0.1f, 0.4f, false},  // four in a row at a start
    {Music, B(BGM::MAIN), "MAIN", 16.0f, 30.0f, true},
    {Music, B(BGM::OPENING), "OPENING", 2.0f, 4.0f, false},
    {Music, B(BGM::GAMEOVER), "GAMEOVER", 3.0f, 5.0f, false},
};

TEST(SoundBank, HasOneClipPerSoundAndTune) {
    EXPECT_EQ(Effects().size(), size_t(CustomEnum::SOUND_COUNT));
    EXPECT_EQ(Music().size(), size_t(CustomEnum::BGM_COUNT));
    // The table has 13 effects and 3 tunes, 16 rows. A sound added to either enum without a row
    // here fails this line, so the tests below can't silently skip it.
    EXPECT_EQ(std::size(kExpected), size_t(CustomEnum::SOUND_COUNT + CustomEnum::BGM_COUNT));
}

TEST(SoundBank, EveryClipIsInItsPlaceWithAFittingLengthKnownBeforeAnySampleIsMade) {
    for (const Expected& e : kExpected) {
        // at() throws for a missing place instead of reading past the end, and the null check
        // stops the test before the clip is used.
        const auto& clip = e.bank().at(size_t(e.index));
        ASSERT_NE(clip, nullptr) << e.name;
        EXPECT_EQ(clip->name(), e.name);
        EXPECT_GE(clip->length(), e.minSeconds) << e.name;
        EXPECT_LE(clip->length(), e.maxSeconds) << e.name;
        EXPECT_FALSE(clip->loaded()) << e.name;
        EXPECT_EQ(clip->streamed(), e.bank == Music) << e.name << ": effects stay in memory, music streams";
    }
}

TEST(SoundBank, EveryClipIsLoudEnoughWithoutClipping) {
    for (const Expected& e : kExpected) {
        const auto samples = Render(e.clip());
        double energy = 0;
        float peak = 0;
        for (float s : samples) {
            energy += double(s) * s;
            peak = std::max(peak, std::fabs(s));
        }
        EXPECT_LE(peak, 0.9f) << e.name;
        EXPECT_GE(peak, 0.5f) << e.name;
        // Peak alone would pass a single click in near silence: 0.5 held for 2% of a clip gives a
        // root mean square of about 0.07, which fails here.
        EXPECT_GE(std::sqrt(energy / double(samples.size())), 0.08) << e.name;
        // A tune's level is set from its measured loudest sample: it must still be where it was measured.
        if (e.bank == Music) {
            // The range is 0.68 to 0.72, so changing a tune's notes or voices can fail here while
            // still meeting the wider limits above.
            EXPECT_NEAR(peak, 0.7f, 0.02f) << e.name;
        }
    }
}

TEST(SoundBank, OneShotsStartAndEndInSilenceAndLoopsJoinUp) {
    for (const Expected& e : kExpected) {
        const auto s = Render(e.clip());
        if (e.looped) {
            // The jump across the seam is no bigger than the waveforms' own steps; a note cut off at
            // the end would click.
            EXPECT_LE(std::fabs(s.front() - s.back()), 0.1f) << e.name;
        } else {
            EXPECT_LE(std::fabs(s.front()), 0.01f) << e.name;
            EXPECT_LE(std::fabs(s.back()), 0.01f) << e.name << " is cut off";
        }
    }
}

}  // namespace
