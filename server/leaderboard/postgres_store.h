#pragma once
#include <memory>
#include <string>

#include "server/leaderboard/score_store.h"

namespace leaderboard {

/// The board in a PostgreSQL database, which several server processes may share: each submission takes
/// its player's row first and the count rows in rising order of score, so concurrent writers never
/// deadlock. `address` is a libpq connection URI ("postgresql://user@host:port/database"). The tables
/// are made when missing, by one process at a time.
std::unique_ptr<ScoreStore> OpenPostgresStore(const std::string& address);

}  // namespace leaderboard
