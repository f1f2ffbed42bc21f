// How a mixer makes the samples of clips built from recipes: not at all when it is silent, on its
// worker thread when it is heard, without ever making a frame or the audio callback wait.

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>
#include <vector>

#include "platform/audio/audio_channel.h"
#include "platform/audio/mixer.h"
#include "platform/audio/private/sample_stream.h"
#include "platform/audio/private/synthesis_worker.h"
#include "platform/audio/test_recipes.h"
#include "support/test_engine.h"

using engine::AudioChannel;
using engine::AudioClip;
using engine::ClipStorage;
using engine::Mixer;
using engine::MixerOutput;

namespace {

constexpr float kHeadroom = Mixer::kHeadroom;
constexpr auto kPatience = std::chrono::seconds(10);  // far more than the worker ever needs

/// Left samples of the next `frames` frames.
std::vector<float> RenderLeft(Mixer& mixer, int frames) {
    std::vector<float> stereo(2 * size_t(frames));
    mixer.Render(stereo.data(), frames);
    std::vector<float> left(static_cast<size_t>(frames));
    for (size_t i = 0; i < left.size(); ++i) left[i] = stereo[2 * i];
    return left;
}

/// Renders until `frames` sounding frames have come out, as a device would, and returns them. Waits
/// for the worker, without sleeping, where the sound runs dry.
std::vector<float> CollectSound(Mixer& mixer, size_t frames) {
    std::vector<float> sound;
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (sound.size() < frames && std::chrono::steady_clock::now() < deadline) {
        bool dry = false;
        for (float s : RenderLeft(mixer, 1024)) {
            if (s == 0)
                dry = true;
            else if (sound.size() < frames)
                sound.push_back(s);
        }
        if (dry) std::this_thread::yield();
    }
    return sound;
}

template <class Pred>
bool WaitFor(Pred pred) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!pred()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::yield();
    }
    return true;
}

/// Holds a recipe's synthesis until opened; opens on its way out, so that a failing test does not leave
/// the worker stuck in it.
struct Gate {
    std::promise<void> promise;
    std::shared_future<void> future = promise.get_future().share();
    void Open() {
        if (!opened) promise.set_value();
        opened = true;
    }
    ~Gate() { Open(); }
    bool opened = false;
};

TEST(Synthesis, ASilentMixerMakesNoSampleYetPlaysEveryClipForItsLength) {
    for (ClipStorage storage : {ClipStorage::Memory, ClipStorage::Stream}) {
        Mixer mixer(Mixer::Options{.output = MixerOutput::Silent});
        EXPECT_FALSE(mixer.synthesizes());
        AudioChannel channel(mixer);
        auto recipe = std::make_shared<RampRecipe>(4410);  // 0.1 s
        auto clip = RecipeClip(recipe, storage);
        EXPECT_FLOAT_EQ(clip->length(), 0.1f) << "known from the recipe";

        channel.SetClip(clip);
        channel.Play();
        channel.PlayOneShot(clip);
        mixer.Update(0.09);
        EXPECT_TRUE(channel.IsPlaying());
        EXPECT_EQ(mixer.activeVoices(), 2);
        for (float s : RenderLeft(mixer, 441)) ASSERT_EQ(s, 0.0f);
        EXPECT_FALSE(channel.IsPlaying()) << "rendering moves on as well";
        EXPECT_EQ(mixer.activeVoices(), 0);
        EXPECT_EQ(recipe->starts(), 0);
        EXPECT_FALSE(clip->loaded());
    }
}

TEST(Synthesis, AnEngineWithoutAnAudioDeviceHasASilentMixer) {
    test_support::TestEngine engine;
    EXPECT_FALSE(engine->audio().deviceOpen());
    EXPECT_FALSE(engine->audio().synthesizes());
}

TEST(Synthesis, AMemoryClipIsMadeOnceOnFirstPlayAndPlaysFromItsStartWhenReady) {
    Mixer mixer(Mixer::Options{.output = MixerOutput::Offline});
    Gate gate;  // after the mixer: opened before the mixer waits for its worker
    auto recipe = std::make_shared<RampRecipe>(8000, gate.future);
    auto clip = RecipeClip(recipe, ClipStorage::Memory);
    AudioChannel channel(mixer);
    channel.SetClip(clip);
    channel.Play();

    for (float s : RenderLeft(mixer, 8192)) ASSERT_EQ(s, 0.0f);
    EXPECT_TRUE(channel.IsPlaying()) << "waiting at its start, longer than the clip itself";
    EXPECT_FALSE(clip->loaded());

    gate.Open();
    ASSERT_TRUE(WaitFor([&] { return clip->loaded(); }));
    const std::vector<float> sound = RenderLeft(mixer, 8000);
    for (size_t i = 0; i < sound.size(); ++i)
        ASSERT_EQ(sound[i], kHeadroom * RampRecipe::Level(int64_t(i))) << i;
    EXPECT_FALSE(channel.IsPlaying());

    channel.PlayOneShot(clip);
    EXPECT_EQ(RenderLeft(mixer, 1)[0], kHeadroom * RampRecipe::Level(0)) << "at once, from memory";
    EXPECT_EQ(recipe->starts(), 1);
}

TEST(Synthesis, AOneShotThatCannotStartWithinATenthOfASecondIsSkipped) {
    Mixer mixer(Mixer::Options{.output = MixerOutput::Offline});
    Gate gate;
    auto clip = RecipeClip(std::make_shared<RampRecipe>(44100, gate.future), ClipStorage::Memory);
    AudioChannel effects(mixer), loop(mixer);
    effects.PlayOneShot(clip);
    loop.SetClip(clip);
    loop.SetLoop(true);
    loop.Play();

    RenderLeft(mixer, 4000);
    EXPECT_EQ(mixer.activeVoices(), 2);
    RenderLeft(mixer, 500);
    EXPECT_EQ(mixer.activeVoices(), 1) << "the one-shot came too late";
    EXPECT_TRUE(loop.IsPlaying()) << "a set clip waits on";

    gate.Open();
    const std::vector<float> sound = CollectSound(mixer, 10);
    ASSERT_EQ(sound.size(), 10u);
    EXPECT_EQ(sound[0], kHeadroom * RampRecipe::Level(0));
}

TEST(Synthesis, AStreamedClipPlaysItsSamplesInOrderAcrossTheRingAndItsEnd) {
    constexpr int64_t kFrames = 10007;  // prime, so the ring and the clip wrap at odd places
    for (bool looped : {true, false}) {
        Mixer mixer(Mixer::Options{.output = MixerOutput::Offline});
        AudioChannel channel(mixer);
        auto clip = RecipeClip(std::make_shared<RampRecipe>(kFrames), ClipStorage::Stream);
        channel.SetClip(clip);
        channel.SetLoop(looped);
        channel.Play();

        const size_t wanted = looped ? size_t(4) * engine::SampleStream::kCapacity : size_t(kFrames);
        const std::vector<float> sound = CollectSound(mixer, wanted);
        ASSERT_EQ(sound.size(), wanted);
        for (size_t i = 0; i < sound.size(); ++i)
            ASSERT_EQ(sound[i], kHeadroom * RampRecipe::Level(int64_t(i) % kFrames)) << looped << " " << i;
        EXPECT_EQ(channel.IsPlaying(), looped);
        if (!looped) {
            for (float s : RenderLeft(mixer, 2048)) ASSERT_EQ(s, 0.0f) << "it ends with its last frame";
        }
        EXPECT_FALSE(clip->loaded()) << "a stream keeps no clip in memory";
    }
}

TEST(Synthesis, MusicWaitsForAFreeStreamAndGetsOneWhenAnotherEnds) {
    Mixer mixer(Mixer::Options{.output = MixerOutput::Offline});
    auto clip = RecipeClip(std::make_shared<RampRecipe>(44100), ClipStorage::Stream);
    std::vector<std::unique_ptr<AudioChannel>> busy;
    for (int i = 0; i < engine::SynthesisWorker::kStreams; ++i) {
        busy.push_back(std::make_unique<AudioChannel>(mixer));
        busy.back()->SetClip(clip);
        busy.back()->Play();
    }
    AudioChannel late(mixer);
    late.SetClip(clip);
    late.SetLoop(true);
    late.Play();
    EXPECT_TRUE(late.IsPlaying());

    busy.clear();  // silences them, freeing their streams
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    bool heard = false;
    while (!heard && std::chrono::steady_clock::now() < deadline) {
        mixer.Update(1.0 / 60);  // a frame: hands the waiting voice a stream once one is free
        heard = RenderLeft(mixer, 256)[255] != 0;
        std::this_thread::yield();
    }
    EXPECT_TRUE(heard);
}

}  // namespace
