// Start-up cost of the synthesised sound bank: the game builds every clip before its first frame.

#include <benchmark/benchmark.h>

#include "assets/audio/sound_bank.h"

namespace {

void BM_MakeSoundEffects(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(MakeSoundEffects());
}
BENCHMARK(BM_MakeSoundEffects)->Unit(benchmark::kMillisecond);

void BM_MakeMusic(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(MakeMusic());
}
BENCHMARK(BM_MakeMusic)->Unit(benchmark::kMillisecond);

void BM_MakeWholeSoundBank(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(MakeSoundEffects());
        benchmark::DoNotOptimize(MakeMusic());
    }
}
BENCHMARK(BM_MakeWholeSoundBank)->Unit(benchmark::kMillisecond);

}  // namespace
