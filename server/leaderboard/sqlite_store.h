#pragma once
#include <filesystem>
#include <memory>

#include "server/leaderboard/score_store.h"

namespace leaderboard {

/// The board in an SQLite file, in write-ahead-log mode: readers never wait for the writer, and every
/// transaction that returned has reached the disk (synchronous FULL), so a server killed at any moment
/// keeps each score it accepted. The file and its tables are made when missing.
std::unique_ptr<ScoreStore> OpenSqliteStore(const std::filesystem::path& file);

}  // namespace leaderboard
