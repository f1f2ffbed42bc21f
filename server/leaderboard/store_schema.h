#pragma once
#include <cstdint>
#include <vector>

#include "server/leaderboard/score_store.h"

namespace leaderboard {

// The tables both stores keep, and the queries they share (written so that SQLite and PostgreSQL read
// them alike: $N parameters, each used once, and CAST for types).
//
//   players       id, salt, secret_hash (hexadecimal), best (none before the first score), best_at and
//                 created_at (milliseconds since 1970)
//   score_counts  score -> how many players have it as their best (rows that drop to 0 stay)
//   replays       digest -> the player who sent that replay first, its score and when
//   schema_version  one row: the layout these statements make

inline constexpr int64_t kSchemaVersion = 1;

inline constexpr const char* kSqliteSchema[] = {
    "CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS players (id TEXT PRIMARY KEY, salt TEXT NOT NULL, secret_hash TEXT NOT NULL,"
    " best INTEGER, best_at INTEGER, created_at INTEGER NOT NULL)",
    "CREATE INDEX IF NOT EXISTS players_by_best ON players (best DESC, best_at, id) WHERE best IS NOT NULL",
    "CREATE TABLE IF NOT EXISTS score_counts (score INTEGER PRIMARY KEY,"
    " players INTEGER NOT NULL CHECK (players >= 0))",
    "CREATE TABLE IF NOT EXISTS replays (digest TEXT PRIMARY KEY, player TEXT NOT NULL REFERENCES players "
    "(id),"
    " score INTEGER NOT NULL, received_at INTEGER NOT NULL)",
};

inline constexpr const char* kPostgresSchema[] = {
    "CREATE TABLE IF NOT EXISTS schema_version (version BIGINT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS players (id TEXT PRIMARY KEY, salt TEXT NOT NULL, secret_hash TEXT NOT NULL,"
    " best BIGINT, best_at BIGINT, created_at BIGINT NOT NULL)",
    "CREATE INDEX IF NOT EXISTS players_by_best ON players (best DESC, best_at, id) WHERE best IS NOT NULL",
    "CREATE TABLE IF NOT EXISTS score_counts (score BIGINT PRIMARY KEY,"
    " players BIGINT NOT NULL CHECK (players >= 0))",
    "CREATE TABLE IF NOT EXISTS replays (digest TEXT PRIMARY KEY, player TEXT NOT NULL REFERENCES players "
    "(id),"
    " score BIGINT NOT NULL, received_at BIGINT NOT NULL)",
};

/// One row: players on the board, the top score, the player's best (null without one) and the players
/// above it. Sums over the counts of scores, never a scan of the players.
inline constexpr const char* kStandingQuery =
    "SELECT (SELECT COALESCE(SUM(players), 0) FROM score_counts),"
    " (SELECT COALESCE(MAX(score), 0) FROM score_counts WHERE players > 0),"
    " p.best,"
    " (SELECT COALESCE(SUM(players), 0) FROM score_counts WHERE score > p.best)"
    " FROM (SELECT CAST($1 AS TEXT) AS id) AS asked LEFT JOIN players p ON p.id = asked.id";

/// The best players, best first, along the index players_by_best.
inline constexpr const char* kTopQuery =
    "SELECT id, best FROM players WHERE best IS NOT NULL ORDER BY best DESC, best_at, id LIMIT $1";

/// Fills in the ranks of entries listed from the top: equal scores share the rank of the first of them.
inline void NumberRanks(std::vector<BoardEntry>& entries) {
    for (size_t i = 0; i < entries.size(); ++i)
        entries[i].rank =
            i > 0 && entries[i].score == entries[i - 1].score ? entries[i - 1].rank : int64_t(i) + 1;
}

}  // namespace leaderboard
