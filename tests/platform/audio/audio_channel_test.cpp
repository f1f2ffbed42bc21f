/*
 * Checks playback through a channel: one set clip that can loop, pause and restart, and one-shots
 * that sound beside it. A silent mixer stands in for the sound card, so time moves just when a
 * test calls Update with seconds or renders a frame through NextFrame(). Clips of constant level
 * make the output readable: the value of a frame tells which voices are in it.
 */
#include "platform/audio/audio_channel.h"

#include <gtest/gtest.h>

#include "platform/audio/constant_clip.h"
#include "platform/audio/mixer.h"

using engine::AudioChannel;
using engine::Mixer;

namespace {

class AudioChannelTest : public ::testing::Test {
protected:
    /// The sum of the voices in the next frame, as it was before the mixer's headroom; rendering it also
    /// advances playback by one frame.
    float NextFrame() {
        float frame[2];
        mixer.Render(frame, 1);
        EXPECT_EQ(frame[0], frame[1]);
        return frame[0] / Mixer::kHeadroom;
    }

    // The channel is built on the mixer, so the mixer is declared first and destroyed last.
    Mixer mixer{Mixer::Options{.output = engine::MixerOutput::Silent}};
    AudioChannel channel{mixer};
    // At 44100 frames a second, 4410 frames last 0.1 s. The levels 0.25 and 0.125 are exact in
    // binary and differ, so a sum such as 0.375 shows that both clips sound.
    std::shared_ptr<const engine::AudioClip> tenth = ConstantClip(0.25f, 4410);  // 0.1 s
    std::shared_ptr<const engine::AudioClip> blip = ConstantClip(0.125f, 2205);  // 0.05 s
};

TEST_F(AudioChannelTest, PlayedOnceItStopsAfterItsLength) {
    channel.Play();
    EXPECT_FALSE(channel.IsPlaying()) << "no clip set";

    channel.SetClip(tenth);
    channel.Play();
    EXPECT_TRUE(channel.IsPlaying());
    // The two updates stand on either side of the clip's end: 0.099 is just short of 0.1 s, and
    // 0.101 is past it.
    mixer.Update(0.099);
    EXPECT_TRUE(channel.IsPlaying());
    mixer.Update(0.002);
    EXPECT_FALSE(channel.IsPlaying());
    EXPECT_EQ(mixer.activeVoices(), 0);
    EXPECT_EQ(NextFrame(), 0.0f);
}

TEST_F(AudioChannelTest, LoopedItKeepsPlayingUntilLoopIsTurnedOff) {
    channel.SetClip(tenth);
    channel.SetLoop(true);
    channel.Play();
    mixer.Update(10.05);  // 100.5 passes
    EXPECT_TRUE(channel.IsPlaying());
    EXPECT_EQ(NextFrame(), 0.25f);

    // The loop is halfway through a pass here. 0.05 + 0.04 is still within the pass, and another
    // 0.02 crosses its end, where playback now stops.
    channel.SetLoop(false);  // the pass under way is the last
    mixer.Update(0.04);
    EXPECT_TRUE(channel.IsPlaying());
    mixer.Update(0.02);
    EXPECT_FALSE(channel.IsPlaying());
}

TEST_F(AudioChannelTest, PlayRestartsFromTheBeginning) {
    channel.SetClip(tenth);
    channel.Play();
    mixer.Update(0.08);
    // Without the restart, 0.08 + 0.05 would be past the end. Counted from the second Play, 0.05
    // is still inside the clip and 0.11 is not.
    channel.Play();
    mixer.Update(0.05);
    EXPECT_TRUE(channel.IsPlaying());
    mixer.Update(0.06);
    EXPECT_FALSE(channel.IsPlaying());
    EXPECT_EQ(mixer.activeVoices(), 0) << "the restart reuses the voice, it does not add one";
}

TEST_F(AudioChannelTest, OneShotsOverlapWithoutReplacingTheClip) {
    channel.SetClip(tenth);
    channel.SetLoop(true);
    channel.Play();
    channel.PlayOneShot(blip);
    channel.PlayOneShot(blip);
    EXPECT_EQ(channel.clip(), tenth);
    EXPECT_TRUE(channel.IsPlaying());
    EXPECT_EQ(mixer.activeVoices(), 3);
    EXPECT_FLOAT_EQ(NextFrame(), 0.25f + 2 * 0.125f);

    // Longer than the one-shots' 0.05 s, so both their voices are released and the loop's remains.
    mixer.Update(0.06);
    EXPECT_EQ(mixer.activeVoices(), 1);
    EXPECT_TRUE(channel.IsPlaying()) << "the loop outlives the one-shots";
    EXPECT_EQ(NextFrame(), 0.25f);
}

TEST_F(AudioChannelTest, OneShotsAloneDoNotCountAsPlaying) {
    channel.PlayOneShot(blip);
    EXPECT_FALSE(channel.IsPlaying());
    EXPECT_EQ(NextFrame(), 0.125f);
}

TEST_F(AudioChannelTest, StopSilencesTheClipAndEveryOneShot) {
    channel.SetClip(tenth);
    channel.SetLoop(true);
    channel.Play();
    channel.PlayOneShot(blip);
    channel.PlayOneShot(tenth);
    channel.Stop();
    EXPECT_FALSE(channel.IsPlaying());
    EXPECT_EQ(mixer.activeVoices(), 0);
    EXPECT_EQ(NextFrame(), 0.0f);
}

TEST_F(AudioChannelTest, SetClipStopsTheSetClipButNotTheOneShots) {
    channel.SetClip(tenth);
    channel.Play();
    channel.PlayOneShot(blip);
    // Setting a clip does not start it: the old clip falls silent, the new one waits for Play, and
    // the frame holds the one-shot alone.
    channel.SetClip(blip);
    EXPECT_FALSE(channel.IsPlaying());
    EXPECT_EQ(NextFrame(), 0.125f);
}

TEST_F(AudioChannelTest, PauseHoldsTheClipAndOneShotsWhereTheyAre) {
    channel.SetClip(tenth);
    channel.Play();
    mixer.Update(0.06);
    channel.PlayOneShot(blip);
    channel.Pause();
    EXPECT_FALSE(channel.IsPlaying());
    EXPECT_EQ(NextFrame(), 0.0f);
    // Five seconds would finish both sounds many times over if the pause did not hold their
    // positions.
    mixer.Update(5.0);

    channel.UnPause();
    EXPECT_TRUE(channel.IsPlaying());
    EXPECT_FLOAT_EQ(NextFrame(), 0.25f + 0.125f);
    // The clip was paused at 0.06, so 0.03 takes it to about 0.09 and the next 0.02 takes it past
    // its end.
    mixer.Update(0.03);
    EXPECT_TRUE(channel.IsPlaying());
    mixer.Update(0.02);
    EXPECT_FALSE(channel.IsPlaying());
}

TEST_F(AudioChannelTest, WhilePausedNewSoundsPlayAndPlayRestarts) {
    channel.SetClip(tenth);
    channel.Play();
    mixer.Update(0.08);
    channel.Pause();
    // The pause applies to the sounds present at that moment. A one-shot started afterwards is
    // heard at once, while the held clip adds nothing to the frame.
    channel.PlayOneShot(blip);
    EXPECT_EQ(NextFrame(), 0.125f);

    channel.Play();
    EXPECT_TRUE(channel.IsPlaying());
    // Resumed at 0.08, the clip would end 0.02 s later; 0.09 s still fits when it starts from 0.
    mixer.Update(0.09);
    EXPECT_TRUE(channel.IsPlaying()) << "restarted from the beginning, not resumed at 0.08 s";
}

TEST_F(AudioChannelTest, VolumeScalesWhatIsAlreadySounding) {
    channel.SetClip(tenth);
    channel.Play();
    channel.PlayOneShot(blip);
    channel.SetVolume(0.5f);
    EXPECT_FLOAT_EQ(NextFrame(), 0.5f * (0.25f + 0.125f));
    // Volume is limited to the range 0 to 1, so 3 becomes 1, and -1 gives silence and not an
    // inverted signal.
    channel.SetVolume(3.0f);
    EXPECT_EQ(channel.volume(), 1.0f);
    channel.SetVolume(-1.0f);
    EXPECT_EQ(NextFrame(), 0.0f);
}

TEST_F(AudioChannelTest, ChannelsAreIndependentAndADestroyedOneFallsSilent) {
    AudioChannel other(mixer);
    channel.SetClip(tenth);
    channel.Play();
    {
        AudioChannel shortLived(mixer);
        shortLived.PlayOneShot(blip);
        other.SetClip(blip);
        other.Play();
        other.Stop();
        EXPECT_TRUE(channel.IsPlaying());
        // The two voices are the clip of the fixture's channel and the one-shot of shortLived.
        // Stopping the third channel took away its own voice and no other.
        EXPECT_EQ(mixer.activeVoices(), 2);
    }
    // Leaving the block destroyed shortLived, which ended its one-shot before the clip had run
    // out.
    EXPECT_EQ(mixer.activeVoices(), 1);
    EXPECT_EQ(NextFrame(), 0.25f);
}

}  // namespace
