// Cost of the game's sound: building the sound bank at start-up (recipes only), synthesising the
// effects on the mixer's worker, streaming each tune, and the mixer's work per device buffer.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <thread>
#include <vector>

#include "assets/audio/sound_bank.h"
#include "base/custom_enum.h"
#include "platform/audio/audio_channel.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/mixer.h"
#include "platform/audio/sound_recipe.h"

namespace {

using Clips = std::vector<std::shared_ptr<const engine::AudioClip>>;

// What start-up pays: every clip's recipe and length, no sample.
void BM_MakeSoundBank(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(MakeSoundEffects());
        benchmark::DoNotOptimize(MakeMusic());
    }
}
BENCHMARK(BM_MakeSoundBank)->Unit(benchmark::kMicrosecond);

// Every effect played at once on a mixer that is heard, until the worker has made them all: the
// wall time from the first request to the last clip in memory.
void BM_SynthesiseAllEffectsOnTheWorker(benchmark::State& state) {
    engine::Mixer mixer(engine::Mixer::Options{.output = engine::MixerOutput::Offline});
    engine::AudioChannel channel(mixer);
    int64_t bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const Clips effects = MakeSoundEffects();
        state.ResumeTiming();
        for (const auto& clip : effects) channel.PlayOneShot(clip);
        for (const auto& clip : effects)
            while (!clip->loaded()) std::this_thread::yield();
        state.PauseTiming();
        channel.Stop();
        bytes = 0;
        for (const auto& clip : effects) bytes += int64_t(clip->samples().size_bytes());
        state.ResumeTiming();
    }
    state.counters["bytes_in_memory"] = benchmark::Counter(double(bytes));
}
BENCHMARK(BM_SynthesiseAllEffectsOnTheWorker)->Unit(benchmark::kMillisecond)->UseRealTime();

// One tune once through, in the worker's chunks. `audio_seconds` per second is how many times faster
// than it plays the worker makes it.
void BM_StreamTune(benchmark::State& state) {
    const Clips music = MakeMusic();
    const engine::AudioClip& tune = *music[size_t(state.range(0))];
    state.SetLabel(tune.name());
    std::vector<float> chunk(2048);
    for (auto _ : state) {
        const auto generator = tune.recipe()->Start();
        for (int64_t done = 0; done < tune.frames(); done += int64_t(chunk.size())) generator->Render(chunk);
        benchmark::DoNotOptimize(chunk.data());
    }
    state.counters["audio_seconds"] =
        benchmark::Counter(double(tune.length()) * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_StreamTune)->DenseRange(0, CustomEnum::BGM_COUNT - 1)->Unit(benchmark::kMillisecond);

// One device buffer (1024 frames, 23 ms of sound) with N voices sounding, limiter and 16-bit
// conversion included.
void BM_MixBlock(benchmark::State& state) {
    constexpr int kFrames = 1024;
    const int voices = int(state.range(0));
    engine::Mixer mixer(engine::Mixer::Options{.output = engine::MixerOutput::Offline});
    std::vector<std::unique_ptr<engine::AudioChannel>> channels;
    for (int v = 0; v < voices; ++v) {
        std::vector<float> tone(engine::AudioClip::kSampleRate);
        const float hz = 110.0f * float(v + 1);
        for (size_t i = 0; i < tone.size(); ++i)
            tone[i] = 0.8f * std::sin(6.2831853f * hz * float(i) / engine::AudioClip::kSampleRate);
        channels.push_back(std::make_unique<engine::AudioChannel>(mixer));
        channels.back()->SetClip(std::make_shared<const engine::AudioClip>("tone", tone));
        channels.back()->SetLoop(true);
        channels.back()->Play();
    }
    std::vector<int16_t> out(2 * size_t(kFrames));
    for (auto _ : state) {
        mixer.Render(out.data(), kFrames);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_MixBlock)->Arg(0)->Arg(1)->Arg(4)->Arg(8)->Arg(16)->Arg(32)->Unit(benchmark::kMicrosecond);

}  // namespace
