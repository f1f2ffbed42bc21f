/*
 * Collects single-run replays by running the game's bot in child processes, one per seed, and
 * splitting each recorded session into its runs. Session files stay in the cache folder, so a
 * later call plays only the sessions whose files are absent.
 */
#include "bench/leaderboard/bot_replays.h"

#include <cstdio>
#include <span>
#include <thread>

#include "platform/storage/data_folder.h"
#include "play/run_replay.h"
#include "support/quiet_program.h"

namespace leaderboard_bench {

namespace {

constexpr int kRunsPerSession = 50;

/// Plays one bot session of the seed, recording its runs to `file`; true when it did.
bool RecordSession(const std::string& pello, uint64_t seed, const std::filesystem::path& file) {
    // Sessions run side by side, so each gets a data folder of its own, named after its file and
    // removed afterwards.
    const std::filesystem::path data = file.string() + ".data";
    std::vector<std::string> args = {pello,
                                     "--no-render",
                                     "--autoplay",
                                     "--seed",
                                     std::to_string(seed),
                                     "--fixed-dt",
                                     "0.016667",
                                     "--runs",
                                     std::to_string(kRunsPerSession),
                                     "--record",
                                     file.string(),
                                     "--data-dir",
                                     data.string()};
    const int status = test_support::RunQuietly(std::move(args));
    // With an error code the removal does not throw; an exception leaving a player thread would
    // end the program.
    std::error_code ignored;
    std::filesystem::remove_all(data, ignored);
    return status == 0;
}

/// Each run of a session's file as a file of its own.
void AppendRuns(const std::filesystem::path& file, std::vector<std::string>& replays) {
    const auto bytes = engine::ReadFile(file);
    // A file that cannot be read or decoded adds no runs, so the result can be shorter than asked
    // for.
    if (!bytes) return;
    std::string why;
    const auto runs = replay::Decode(*bytes, why);
    if (!runs) return;
    for (const replay::Replay& run : *runs) {
        const std::vector<uint8_t> one = replay::Encode(run);
        replays.emplace_back(one.begin(), one.end());
    }
}

}  // namespace

std::vector<std::string> BotReplays(const std::string& pello, const std::filesystem::path& cache,
                                    size_t count) {
    std::filesystem::create_directories(cache);
    // Rounded up to whole sessions: 120 replays take (120 + 49) / 50 = 3 sessions, and all their
    // runs, up to 150, are returned.
    const size_t sessions = (count + kRunsPerSession - 1) / kRunsPerSession;
    std::vector<std::filesystem::path> files;
    for (size_t s = 0; s < sessions; ++s)
        files.push_back(cache / ("seed-" + std::to_string(1000 + s) + "-v" +
                                 std::to_string(replay::kVersion) + ".replay"));
    std::vector<std::thread> players;
    // hardware_concurrency may return 0, and a step of 0 would keep the loop below from advancing.
    const size_t atOnce = std::max(1u, std::thread::hardware_concurrency());
    for (size_t first = 0; first < files.size(); first += atOnce) {
        for (size_t s = first; s < std::min(files.size(), first + atOnce); ++s)
            if (!std::filesystem::exists(files[s]))
                players.emplace_back([&, s] {
                    if (!RecordSession(pello, 1000 + s, files[s]))
                        std::fprintf(stderr, "a bot session failed\n");
                });
        // The whole batch is joined before the next starts, which bounds the processes running at
        // once and keeps the captured references valid.
        for (std::thread& player : players) player.join();
        players.clear();
    }
    std::vector<std::string> replays;
    // Read in seed order after all players have ended, so the order does not depend on which
    // finished first.
    for (const auto& file : files) AppendRuns(file, replays);
    return replays;
}

}  // namespace leaderboard_bench
