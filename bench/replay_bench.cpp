// The replay check a leaderboard service runs for each submitted score: one bot run of the golden set
// played headless from start-up to its game over, as replay::Verify does it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "platform/storage/data_folder.h"
#include "replay/replay_check.h"

namespace {

void BM_VerifyABotRun(benchmark::State& state) {
    const auto bytes = engine::ReadFile(std::filesystem::path(PELLO_SOURCE_DIR) /
                                        "tests/replay/golden/bot-seed11-tick.replay");
    std::string error;
    const auto runs = bytes ? replay::Decode(*bytes, error) : std::nullopt;
    if (!runs || runs->empty()) return state.SkipWithError(("no golden run: " + error).c_str());
    const replay::Replay& run = runs->front();
    for (auto _ : state)
        if (!replay::Verify(run).ok) return state.SkipWithError("the run did not play as recorded");
    state.counters["run_frames"] = run.ending.frames;
    state.counters["frames_per_s"] = benchmark::Counter(
        double(run.ending.frames) * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_VerifyABotRun)->Unit(benchmark::kMillisecond);

}  // namespace
