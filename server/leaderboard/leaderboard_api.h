#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "server/leaderboard/rate_limiter.h"
#include "server/leaderboard/replay_judge.h"
#include "server/leaderboard/score_store.h"

namespace leaderboard {

/// What a client may send and how often.
struct ApiLimits {
    /// The largest replay taken; a true run of an hour fits many times over.
    size_t maxReplayBytes = 64 * 1024;
    /// The largest registration body (it holds nothing but "{}").
    size_t maxJsonBytes = 1024;
    double submissionsPerMinutePerPlayer = 10;
    double submissionsPerMinutePerAddress = 60;
    double registrationsPerMinutePerAddress = 10;
    /// The most board entries one request may ask for.
    int maxTop = 100;
};

/// One request as the API reads it, whatever carried it.
struct ApiRequest {
    std::string address{};        ///< the client's
    std::string authorization{};  ///< the Authorization header; empty when there is none
    std::string contentType{};
    std::string body{};
    std::vector<std::pair<std::string, std::string>> query{};
};

struct ApiReply {
    int status = 200;
    std::string body;           ///< JSON: the answer, or {"error": code, "message": one line}
    int retryAfterSeconds = 0;  ///< for 429
};

/// The leaderboard's operations, apart from HTTP:
///
///   Register  an anonymous player id and a 256-bit secret, of which only a salted hash is kept (201)
///   Submit    a run, as its replay, by a player (Authorization: Basic player:secret); stored only when
///             the replay plays to the ending it records; answers the player's standing
///   Board     the player count, the top score and the best entries; the asker's own standing with
///             credentials
///
/// Errors carry their status: 400 a malformed request, 401 unknown credentials, 409 a replay another
/// player sent first, 413 a body or run too long, 415 the wrong content type, 422 a run that does not
/// play as it records, 429 too many requests (Retry-After), 503 no database or replayer at the moment.
/// Safe from many threads.
class LeaderboardApi {
public:
    LeaderboardApi(ScoreStore& store, ReplayJudge& judge, ApiLimits limits = {});

    ApiReply Register(const ApiRequest& request);
    ApiReply Submit(const ApiRequest& request);
    ApiReply Board(const ApiRequest& request);

private:
    /// Sets `player` to the one the request's credentials name, or returns the reply that refuses them.
    std::optional<ApiReply> Authenticate(const ApiRequest& request, std::string& player);
    ApiReply Judged(const std::string& player, const std::string& replay, const std::string& digest);
    ApiReply StandingReply(const std::string& player, const char* outcome);

    ScoreStore& m_store;
    ReplayJudge& m_judge;
    const ApiLimits m_limits;
    RateLimiter m_submissionsByPlayer;
    RateLimiter m_submissionsByAddress;
    RateLimiter m_registrationsByAddress;
};

}  // namespace leaderboard
