#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/storage/data_folder.h"
#include "play/run_replay.h"
#include "support/quiet_program.h"
#include "support/temp_folder.h"

namespace leaderboard {

/// The replay file of one seeded bot run, recorded by the game itself; empty when the game failed.
inline std::string RecordBotRun(uint64_t seed) {
    test_support::TempFolder folder;
    const std::string file = (folder / "run.replay").string(), data = (folder / "data").string();
    std::vector<std::string> args = {
        PELLO_BINARY, "--no-render", "--autoplay", "--seed", std::to_string(seed), "--fixed-dt", "0.016667",
        "--runs",     "1",           "--record",   file,     "--data-dir",         data};
    const int status = test_support::RunQuietly(std::move(args));
    const auto bytes = engine::ReadFile(file);
    if (status != 0 || !bytes) return {};
    return std::string(bytes->begin(), bytes->end());
}

inline replay::Replay DecodeRun(const std::string& bytes) {
    std::string why;
    auto runs = replay::Decode(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), why);
    return runs && runs->size() == 1 ? runs->front() : replay::Replay{};
}

inline std::string EncodeRuns(std::span<const replay::Replay> runs) {
    const std::vector<uint8_t> bytes = replay::Encode(runs);
    return std::string(bytes.begin(), bytes.end());
}
inline std::string EncodeRun(const replay::Replay& run) {
    return EncodeRuns(std::span(&run, 1));
}

/// The run with one of its taps (the middle one) a frame later: what a player who edited a replay sends.
inline replay::Replay TapMoved(replay::Replay run) {
    std::vector<size_t> jumps;
    for (size_t i = 0; i < run.events.size(); ++i)
        if (run.events[i].input == replay::Input::Jump) jumps.push_back(i);
    if (jumps.empty()) return run;
    const size_t moved = jumps[jumps.size() / 2];
    const bool roomAfter =
        moved + 1 == run.events.size() || run.events[moved + 1].frame > run.events[moved].frame + 1;
    run.events[moved].frame += roomAfter ? 1 : -1;
    return run;
}

}  // namespace leaderboard
