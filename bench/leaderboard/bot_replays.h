#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace leaderboard_bench {

/// At least `count` replays of distinct bot runs, each a replay file of one run: played by the game
/// (`pello`, `runsPerSession` runs a session, several sessions at once) and kept in `cache`, so a later
/// benchmark reads them back instead.
std::vector<std::string> BotReplays(const std::string& pello, const std::filesystem::path& cache,
                                    size_t count);

}  // namespace leaderboard_bench
