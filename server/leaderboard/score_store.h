#pragma once
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "server/leaderboard/credentials.h"

namespace leaderboard {

/// A database that cannot answer (gone, full, locked for too long): the request fails with 503 and may
/// be made again.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A score the server has replayed and found true, to be stored.
struct Submission {
    std::string player;
    int64_t score = 0;
    /// The replay's SHA-256 (Sha256Hex): a replay is counted once, for the player who sent it first.
    std::string replayDigest;
};

enum class SubmitOutcome {
    Raised,      ///< the player's best is now this score
    Kept,        ///< recorded, but the player's best was already as high
    Duplicate,   ///< this player sent this very replay before: nothing changed
    OtherOwner,  ///< another player sent this very replay first: nothing changed
};

/// Where a player stands on the board, and the board's size and top.
struct Standing {
    int64_t players = 0;          ///< players with a score
    int64_t top = 0;              ///< the best score of all; 0 on an empty board
    std::optional<int64_t> best;  ///< the player's best, none before their first score
    std::optional<int64_t> rank;  ///< 1 + the players with a higher best; none without a best
    bool operator==(const Standing&) const = default;
};

struct BoardEntry {
    int64_t rank = 0;
    int64_t score = 0;
    std::string player;
    bool operator==(const BoardEntry&) const = default;
};

/// The leaderboard's storage: players with their hashed secrets and bests, a table of how many players
/// have each best (ranks are sums over it, never a scan of the players), and the digests of the replays
/// counted. Every method is one transaction and safe to call from many threads, and from several
/// processes sharing one database.
class ScoreStore {
public:
    virtual ~ScoreStore() = default;

    /// Adds a player without a score; false when the id is taken.
    virtual bool AddPlayer(const std::string& player, const StoredSecret& secret) = 0;
    virtual std::optional<StoredSecret> FindSecret(const std::string& player) = 0;
    /// The player who sent the replay with this digest, if any has.
    virtual std::optional<std::string> ReplayOwner(const std::string& replayDigest) = 0;
    /// Records the replay and raises the player's best to its score when that is higher. The player
    /// must exist.
    virtual SubmitOutcome Submit(const Submission& submission) = 0;
    /// The player's standing; an unknown player stands as one without a score.
    virtual Standing StandingOf(const std::string& player) = 0;
    /// The `count` best players, best first; equal scores rank alike, the earlier best first.
    virtual std::vector<BoardEntry> Top(int count) = 0;
};

}  // namespace leaderboard
