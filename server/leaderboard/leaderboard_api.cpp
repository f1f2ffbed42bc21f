/*
 * Answers registrations, replay submissions and board queries with a status and a JSON body.
 * Register and Submit ask their rate limiters first and leave the costly work, hashing or
 * replaying, until the request has passed the other checks. A submission runs from Authenticate
 * through the digest lookup to Judged, and ends in StandingReply or an error. The helpers let a
 * StoreError pass through; Register, Submit and Board catch it and turn it into a 503.
 */
#include "server/leaderboard/leaderboard_api.h"

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string_view>

#include "server/leaderboard/authorization.h"
#include "server/leaderboard/credentials.h"

namespace leaderboard {

namespace {

using nlohmann::json;

constexpr int kDefaultTop = 10;
// Ids are 128 random bits: a second one alike is all but impossible, yet never overwrites the first.
constexpr int kRegistrationAttempts = 3;

ApiReply Error(int status, std::string_view code, std::string_view message) {
    return {status, json{{"error", code}, {"message", message}}.dump()};
}

ApiReply TooMany(int retryAfterSeconds) {
    ApiReply reply = Error(429, "rate_limited", "too many requests; try again later");
    reply.retryAfterSeconds = retryAfterSeconds;
    return reply;
}

// The database's own words go to the server's log; the client gets a general message.
ApiReply Unavailable(const StoreError& error) {
    std::fprintf(stderr, "leaderboard_server: database: %s\n", error.what());
    return Error(503, "unavailable", "the leaderboard's database is not answering; try again later");
}

/// The media type without its parameters, in lower case ("application/json; charset=utf-8" gives
/// "application/json").
std::string MediaType(std::string_view contentType) {
    // Without a ';' find gives npos, and substr then takes the whole text.
    std::string type(contentType.substr(0, contentType.find(';')));
    while (!type.empty() && type.back() == ' ') type.pop_back();
    // std::tolower is undefined for negative values other than EOF, which a signed char above 0x7F
    // would give, hence the cast.
    for (char& c : type) c = char(std::tolower(static_cast<unsigned char>(c)));
    return type;
}

/// Reads "limit" (1 to `maxTop`, else a refusal) and refuses any other parameter.
std::optional<ApiReply> ReadBoardQuery(const ApiRequest& request, int maxTop, int& limit) {
    // Stands when the query has no "limit"; the loop replaces it once a value has passed.
    limit = kDefaultTop;
    bool seen = false;
    for (const auto& [name, value] : request.query) {
        if (name != "limit") return Error(400, "bad_request", "unknown parameter '" + name + "'");
        if (seen) return Error(400, "bad_request", "'limit' given twice");
        seen = true;
        int parsed = 0;
        // Three digits at most keep std::stoi from overflowing. "007" reads as 7, while "-1", "+5"
        // and "1000" are refused whatever maxTop is.
        const bool digits =
            !value.empty() && value.size() <= 3 && value.find_first_not_of("0123456789") == std::string::npos;
        if (digits) parsed = std::stoi(value);
        if (!digits || parsed < 1 || parsed > maxTop)
            return Error(400, "bad_request",
                         "'limit' must be a whole number from 1 to " + std::to_string(maxTop));
        limit = parsed;
    }
    // Nothing returned means the query was accepted and `limit` is ready to use.
    return std::nullopt;
}

const char* OutcomeName(SubmitOutcome outcome) {
    switch (outcome) {
        case SubmitOutcome::Raised:
            return "raised";
        case SubmitOutcome::Kept:
            return "kept";
        case SubmitOutcome::Duplicate:
            return "duplicate";
        // Leaves the switch for the "taken" below; Judged answers this outcome with ReplayTaken
        // before it asks for a name.
        case SubmitOutcome::OtherOwner:
            break;
    }
    return "taken";
}

ApiReply ReplayTaken() {
    return Error(409, "replay_taken", "another player sent this replay first");
}

}  // namespace

LeaderboardApi::LeaderboardApi(ScoreStore& store, ReplayJudge& judge, ApiLimits limits)
    : m_store(store),
      m_judge(judge),
      m_limits(limits),
      m_submissionsByPlayer(limits.submissionsPerMinutePerPlayer),
      m_submissionsByAddress(limits.submissionsPerMinutePerAddress),
      m_registrationsByAddress(limits.registrationsPerMinutePerAddress) {}

ApiReply LeaderboardApi::Register(const ApiRequest& request) {
    // Anything but zero is the number of seconds to wait. The limiter is asked before the body is
    // looked at, so malformed requests pass through it too.
    if (const int wait = m_registrationsByAddress.Take(request.address)) return TooMany(wait);
    if (request.body.size() > m_limits.maxJsonBytes) return Error(413, "too_large", "the body is too large");
    if (!request.body.empty()) {
        if (MediaType(request.contentType) != "application/json")
            return Error(415, "unsupported_media_type", "send application/json or no body");
        // No callback and no exceptions: malformed text gives a discarded value, which the next
        // line tests.
        const json body = json::parse(request.body, nullptr, false);
        if (body.is_discarded() || !body.is_object())
            return Error(400, "bad_request", "the body must be a JSON object");
        // Registration takes no fields, so an empty body and "{}" are the two that pass.
        if (!body.empty()) return Error(400, "bad_request", "unknown field '" + body.begin().key() + "'");
    }
    try {
        for (int attempt = 0; attempt < kRegistrationAttempts; ++attempt) {
            const std::string player = NewPlayerId();
            const std::string secret = NewSecret();
            // False means the id was not added, and the loop draws a new pair. The store receives
            // the hash alone, so this reply is the one place where the client can learn its
            // secret.
            if (m_store.AddPlayer(player, HashSecret(secret)))
                return {201, json{{"player", player}, {"secret", secret}}.dump()};
        }
    } catch (const StoreError& error) {
        return Unavailable(error);
    }
    // Reached when all three attempts found their id taken.
    return Error(503, "unavailable", "no free player id; try again");
}

// Gives nothing on success and fills `player`; on a refusal it returns the reply to send and
// leaves `player` as it was.
std::optional<ApiReply> LeaderboardApi::Authenticate(const ApiRequest& request, std::string& player) {
    const std::optional<Credentials> credentials = ParseAuthorization(request.authorization);
    if (!credentials)
        return Error(401, "unauthorized", "send Authorization: Basic with the player id and secret");
    const std::optional<StoredSecret> stored = m_store.FindSecret(credentials->player);
    // An unknown id and a wrong secret get the same answer, so the reply does not tell which ids
    // exist.
    if (!stored || !SecretMatches(*stored, credentials->secret))
        return Error(401, "unauthorized", "unknown player id or wrong secret");
    player = credentials->player;
    return std::nullopt;
}

ApiReply LeaderboardApi::Submit(const ApiRequest& request) {
    // The address is limited before the database is asked for a secret; the player's own limit has
    // to wait until Authenticate has proved the id, or anyone could use up another player's
    // allowance.
    if (const int wait = m_submissionsByAddress.Take(request.address)) return TooMany(wait);
    try {
        std::string player;
        if (std::optional<ApiReply> refused = Authenticate(request, player)) return *refused;
        if (const int wait = m_submissionsByPlayer.Take(player)) return TooMany(wait);
        if (MediaType(request.contentType) != "application/octet-stream")
            return Error(415, "unsupported_media_type", "send the replay as application/octet-stream");
        if (request.body.size() > m_limits.maxReplayBytes)
            return Error(413, "too_large", "the replay is larger than any run's");
        if (request.body.empty()) return Error(400, "bad_request", "the body must be a replay");
        // Names the replay by its content: the same bytes give the same digest, whoever sends
        // them.
        const std::string digest = Sha256Hex(request.body);
        // Sent again (an answer that was lost on the way): the standing, without replaying it again.
        if (const std::optional<std::string> owner = m_store.ReplayOwner(digest))
            return *owner == player ? StandingReply(player, "duplicate") : ReplayTaken();
        // Replaying comes last, once the request has passed every check above and its digest is
        // new to the store.
        return Judged(player, request.body, digest);
    } catch (const StoreError& error) {
        return Unavailable(error);
    }
}

ApiReply LeaderboardApi::Judged(const std::string& player, const std::string& replay,
                                const std::string& digest) {
    // The score comes from the judge's verdict; a submission has no field in which to claim one.
    const Verdict verdict = m_judge.Judge(replay);
    switch (verdict.kind) {
        case Verdict::Kind::True:
            break;
        case Verdict::Kind::False:
            return Error(422, "replay_mismatch", verdict.why);
        case Verdict::Kind::Unreadable:
            return Error(400, "bad_replay", verdict.why);
        case Verdict::Kind::TooLong:
            return Error(413, "run_too_long", verdict.why);
        case Verdict::Kind::OutOfTime:
            return Error(422, "replay_too_slow", verdict.why);
        case Verdict::Kind::Unavailable:
            // This reason is logged and withheld from the client, unlike those of the refusals
            // above.
            std::fprintf(stderr, "leaderboard_server: replaying: %s\n", verdict.why.c_str());
            return Error(503, "unavailable", "the run cannot be replayed at the moment; try again later");
    }
    const SubmitOutcome outcome = m_store.Submit({player, verdict.score, digest});
    // Another player's copy may have been stored after Submit looked the digest up, so the store's
    // answer at this point decides.
    if (outcome == SubmitOutcome::OtherOwner) return ReplayTaken();
    return StandingReply(player, OutcomeName(outcome));
}

// Builds the 200 reply for a judged run and for a repeated one. "best" and "rank" are left out for
// a player without a score; the two go together, as `rank` is read on the strength of `best`.
ApiReply LeaderboardApi::StandingReply(const std::string& player, const char* outcome) {
    const Standing standing = m_store.StandingOf(player);
    json body{{"outcome", outcome}, {"players", standing.players}, {"top", standing.top}};
    if (standing.best) {
        body["best"] = *standing.best;
        body["rank"] = *standing.rank;
    }
    return {200, body.dump()};
}

ApiReply LeaderboardApi::Board(const ApiRequest& request) {
    int limit = 0;
    if (std::optional<ApiReply> refused = ReadBoardQuery(request, m_limits.maxTop, limit)) return *refused;
    try {
        std::string player;
        // The board can be read without credentials, but a header that is sent must be valid: a
        // bad one is refused, not treated as anonymous.
        if (!request.authorization.empty())
            if (std::optional<ApiReply> refused = Authenticate(request, player)) return *refused;
        // Without credentials `player` is empty here, and the standing still supplies the
        // "players" and "top" of the reply.
        const Standing standing = m_store.StandingOf(player);
        json scores = json::array();
        for (const BoardEntry& entry : m_store.Top(limit)) {
            json row{{"rank", entry.rank}, {"score", entry.score}};
            // Rows carry rank and score without a player id; the caller's own row is marked
            // instead. The test for empty keeps an anonymous reader from matching a row.
            if (!player.empty() && entry.player == player) row["you"] = true;
            scores.push_back(std::move(row));
        }
        json body{{"players", standing.players}, {"top", standing.top}, {"scores", std::move(scores)}};
        // This "you" holds the caller's rank and best even when their row lies beyond `limit`:
        // with a limit of 10, a player ranked 57 still sees 57.
        if (standing.best) body["you"] = {{"rank", *standing.rank}, {"best", *standing.best}};
        return {200, body.dump()};
    } catch (const StoreError& error) {
        return Unavailable(error);
    }
}

}  // namespace leaderboard
