#include "server/leaderboard/open_store.h"

#include "server/leaderboard/postgres_store.h"
#include "server/leaderboard/sqlite_store.h"

namespace leaderboard {

std::unique_ptr<ScoreStore> OpenStore(const std::string& database) {
    if (database.starts_with("postgresql://") || database.starts_with("postgres://"))
        return OpenPostgresStore(database);
    return OpenSqliteStore(database);
}

}  // namespace leaderboard
