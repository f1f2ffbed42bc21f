/*
 * Checks the mixing itself, with no sound device: how voices are summed, scaled by the headroom
 * and limited, which voice gives way when they run out, and how playing positions advance. A test
 * starts clips on a channel and then either renders frames into its own buffer or moves time on
 * with Update. Clips of known shape or constant value let the expected output be worked out by
 * hand. The limiter's curve is also tested on its own.
 */
#include "platform/audio/mixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/audio/audio_channel.h"
#include "platform/audio/constant_clip.h"
#include "platform/audio/private/soft_limiter.h"

using engine::AudioChannel;
using engine::AudioClip;
using engine::Mixer;
using engine::SoftLimiter;

namespace {

constexpr float kHeadroom = Mixer::kHeadroom;

// The fractional part of i * hz / rate is the place within the current wave, positive in its first
// half. Sample 0 is therefore at plus amplitude for any frequency, which puts several squares in
// phase at the start.
std::shared_ptr<const AudioClip> SquareClip(float hz, float amplitude, int frames) {
    std::vector<float> samples(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i)
        samples[size_t(i)] = std::fmod(i * hz / AudioClip::kSampleRate, 1.0f) < 0.5f ? amplitude : -amplitude;
    return std::make_shared<const AudioClip>("square", samples);
}

std::shared_ptr<const AudioClip> SineClip(float hz, float amplitude, int frames) {
    std::vector<float> samples(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i)
        samples[size_t(i)] = amplitude * std::sin(6.2831853f * hz * float(i) / AudioClip::kSampleRate);
    return std::make_shared<const AudioClip>("sine", samples);
}

// With the silent output nothing else pulls frames, so a test alone decides when the mix moves on.
// Fewer voices make it easy to run out of them.
Mixer::Options Silent(int voices = 32) {
    return {.output = engine::MixerOutput::Silent, .voiceCount = voices};
}

TEST(Mixer, RendersSoundOnBothChannels) {
    Mixer mixer(Silent());
    AudioChannel channel(mixer);
    channel.PlayOneShot(SquareClip(440, 0.5f, 44100));
    std::vector<float> out(size_t(2) * 4096);
    mixer.Render(out.data(), 4096);

    double energy = 0;
    for (size_t i = 0; i < 4096; ++i) {
        EXPECT_EQ(out[2 * i], out[2 * i + 1]);
        energy += out[2 * i] * out[2 * i];
    }
    // A square wave's root mean square is its amplitude, whatever its frequency, so 0.5 is
    // expected here, scaled by the headroom.
    EXPECT_NEAR(std::sqrt(energy / 4096), kHeadroom * 0.5, 0.01);
}

TEST(Mixer, QuietAndSingleLoudSoundsPassUnchangedButForTheHeadroom) {
    const struct {
        const char* what;
        std::vector<float> amplitudes;  // sines sounding together
    } cases[] = {
        {"a whisper", {0.02f}},
        {"music alone", {0.3f}},
        {"one loud effect", {0.85f}},
        {"two sounds summing to full scale", {0.5f, 0.5f}},
    };
    for (const auto& c : cases) {
        Mixer mixer(Silent());
        AudioChannel channel(mixer);
        std::vector<std::shared_ptr<const AudioClip>> clips;
        for (float a : c.amplitudes) clips.push_back(SineClip(440, a, 4410));
        for (const auto& clip : clips) channel.PlayOneShot(clip);

        std::vector<int16_t> out(size_t(2) * 4410);
        mixer.Render(out.data(), 4410);
        for (size_t i = 0; i < 4410; ++i) {
            float in = 0;
            // The expected sum uses the clip's stored 16-bit samples, so rounding in the clip
            // itself does not count as an error. The tolerance is one 16-bit step.
            for (const auto& clip : clips) in += clip->samples()[i] / 32768.0f;
            ASSERT_NEAR(out[2 * i], kHeadroom * in * 32768.0f, 1.0f) << c.what << " at " << i;
        }
    }
}

TEST(Mixer, OverlappingLoudSoundsNeverReachFullScale) {
    Mixer mixer(Silent());
    std::vector<std::unique_ptr<AudioChannel>> channels;
    // Every voice busy with a loud square, all in phase at the start: far past full scale together.
    for (int i = 0; i < 32; ++i) {
        // The squares run from 110 to 3520 Hz. At the first sample they add up to 32 × 0.9 = 28.8
        // before the headroom.
        channels.push_back(std::make_unique<AudioChannel>(mixer));
        channels.back()->PlayOneShot(SquareClip(110.0f * float(i + 1), 0.9f, 44100));
    }
    std::vector<int16_t> out(size_t(2) * 44100);
    mixer.Render(out.data(), 44100);

    int loudest = 0;
    for (int16_t s : out) loudest = std::max(loudest, std::abs(int(s)));
    EXPECT_LT(loudest, 32767);
    EXPECT_GT(loudest, int(0.95f * SoftLimiter::kCeiling * 32768))
        << "the pile-up is held just under the ceiling";
}

TEST(SoftLimiter, BendsSmoothlyFromTheKneeTowardsACeilingItNeverPasses) {
    EXPECT_EQ(SoftLimiter::Apply(0.3f), 0.3f);
    EXPECT_EQ(SoftLimiter::Apply(-SoftLimiter::kKnee), -SoftLimiter::kKnee);
    EXPECT_LE(SoftLimiter::Apply(1e6f), SoftLimiter::kCeiling);
    EXPECT_LT(SoftLimiter::kCeiling * 32768, 32767) << "below full scale after rounding";
    EXPECT_EQ(SoftLimiter::Apply(-2.0f), -SoftLimiter::Apply(2.0f));

    constexpr float kStep = 1e-3f;
    // The slope starts at 1 because below the knee the output equals the input.
    float previous = SoftLimiter::Apply(0), previousSlope = 1;
    for (float x = kStep; x < 4; x += kStep) {
        const float y = SoftLimiter::Apply(x);
        // The slope is measured between neighbouring points. It may never exceed 1, so the limiter
        // doesn't amplify, and may change by no more than 0.01 from one step to the next, which a
        // sharp corner at the knee would break.
        const float slope = (y - previous) / kStep;
        ASSERT_GE(y, previous - 1e-6f) << x;  // never quieter for a louder input, but for rounding
        ASSERT_LE(y, SoftLimiter::kCeiling + 1e-6f) << x;
        ASSERT_LE(slope, 1.0f + 1e-3f) << x;
        ASSERT_NEAR(slope, previousSlope, 0.01f) << "no kink at " << x;
        previous = y;
        previousSlope = slope;
    }
}

TEST(Mixer, WhenVoicesRunOutTheOldestOneShotGivesWay) {
    // The looping clip and the first two one-shots fill the three voices, so the third one-shot
    // has to take one over.
    Mixer mixer(Silent(3));
    AudioChannel channel(mixer);
    channel.SetClip(ConstantClip(0.5f, 1000));
    channel.SetLoop(true);
    channel.Play();
    channel.PlayOneShot(ConstantClip(0.125f, 1000));
    channel.PlayOneShot(ConstantClip(0.25f, 1000));
    channel.PlayOneShot(ConstantClip(0.0625f, 1000));
    float frame[2];
    mixer.Render(frame, 1);
    // The values are different powers of two, so each set of sounding voices has its own exact
    // sum. Here 0.8125 means that 0.125 was dropped; losing the looping clip instead would give
    // 0.4375.
    EXPECT_EQ(frame[0], kHeadroom * (0.5f + 0.25f + 0.0625f));
    EXPECT_TRUE(channel.IsPlaying());
}

TEST(Mixer, SetClipsAreNeverStolen) {
    // Three channels compete for two voices, and the one that asks last goes without.
    Mixer mixer(Silent(2));
    AudioChannel a(mixer), b(mixer), c(mixer);
    for (AudioChannel* ch : {&a, &b, &c}) {
        ch->SetClip(ConstantClip(0.25f, 1000));
        ch->Play();
    }
    EXPECT_TRUE(a.IsPlaying());
    EXPECT_TRUE(b.IsPlaying());
    EXPECT_FALSE(c.IsPlaying()) << "no voice left";
}

TEST(Mixer, UpdateCarriesFractionsOfAFrame) {
    Mixer mixer(Silent());
    AudioChannel channel(mixer);
    // After 99 updates the position is 6548.85 frames, still inside the clip. The hundredth brings
    // it to 6615, past the end at 6610.
    channel.SetClip(ConstantClip(0.25f, 6610));
    channel.Play();
    // 1.5 ms is 66.15 frames: dropping the fraction each time would leave the clip 10 frames short.
    for (int i = 0; i < 99; ++i) mixer.Update(0.0015);
    EXPECT_TRUE(channel.IsPlaying());
    mixer.Update(0.0015);
    EXPECT_FALSE(channel.IsPlaying());
}

TEST(Mixer, IgnoresNegativeAndZeroTime) {
    Mixer mixer(Silent());
    AudioChannel channel(mixer);
    // The clip lasts little more than 2 milliseconds, so taking the negative second below as a
    // positive one would end it.
    channel.SetClip(ConstantClip(0.25f, 100));
    channel.Play();
    mixer.Update(-1.0);
    mixer.Update(0.0);
    // NaN compares false with everything, so it needs its own check besides the negative and zero
    // times.
    mixer.Update(std::nan(""));
    EXPECT_TRUE(channel.IsPlaying());
}

}  // namespace
