#pragma once
#include <memory>
#include <string>

#include "server/leaderboard/score_store.h"

namespace leaderboard {

/// The store a `--db` value names: a PostgreSQL database for a "postgresql://" or "postgres://" address,
/// else an SQLite file at that path. Throws StoreError when it cannot be opened.
std::unique_ptr<ScoreStore> OpenStore(const std::string& database);

}  // namespace leaderboard
