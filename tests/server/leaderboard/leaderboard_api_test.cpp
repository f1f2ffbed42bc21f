/*
 * Calls the handlers of LeaderboardApi directly with request structs and reads the status and JSON
 * body of the reply, with no web server in between. Tests on the fixture get a SQLite board in a
 * temporary folder and a FakeJudge, whose verdict is spelled out by the replay text and whose
 * counter tells which submissions got as far as being played. The usual path is NewPlayer, which
 * registers and returns an Authorization header, then Send or Board with that header.
 * RateLimitedApiTest reruns the fixture with low limits, and GoneStore replaces the database with
 * one that throws.
 */
#include "server/leaderboard/leaderboard_api.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "server/leaderboard/authorization.h"
#include "server/leaderboard/fake_judge.h"
#include "server/leaderboard/sqlite_store.h"
#include "support/temp_folder.h"

namespace leaderboard {
namespace {

using nlohmann::json;

class LeaderboardApiTest : public testing::Test {
protected:
    explicit LeaderboardApiTest(ApiLimits limits = {}) : m_api(*m_store, m_judge, limits) {}

    /// A registered player's Authorization header.
    std::string NewPlayer(const std::string& address = "10.0.0.1") {
        const ApiReply reply = m_api.Register({.address = address});
        EXPECT_EQ(reply.status, 201) << reply.body;
        const json body = json::parse(reply.body);
        // The reply to a registration carries the secret in the clear, while the store keeps a
        // hash, so the header has to be built from the reply.
        return AuthorizationHeader({body["player"], body["secret"]});
    }
    ApiReply Send(const std::string& authorization, const std::string& replay,
                  const std::string& address = "10.0.0.1") {
        return m_api.Submit({.address = address,
                             .authorization = authorization,
                             .contentType = "application/octet-stream",
                             .body = replay});
    }
    // The authorization argument overwrites the one in request, so a caller sets only other fields
    // there, such as the query.
    ApiReply Board(const std::string& authorization = "", ApiRequest request = {}) {
        request.authorization = authorization;
        return m_api.Board(request);
    }

    // The order of these members matters. The database is opened inside the folder, and m_api is
    // built on the store and the judge, so they must come first. Destruction runs backwards, which
    // closes the store before the folder goes.
    test_support::TempFolder m_folder;
    std::unique_ptr<ScoreStore> m_store = OpenSqliteStore(m_folder / "board.db");
    FakeJudge m_judge;
    LeaderboardApi m_api;
};

TEST_F(LeaderboardApiTest, RegisteringGivesAnIdAndASecretOfWhichOnlyAHashIsKept) {
    const ApiReply first = m_api.Register({});
    ASSERT_EQ(first.status, 201);
    const json body = json::parse(first.body);
    const std::string player = body["player"], secret = body["secret"];
    EXPECT_TRUE(IsHexOfLength(player, kPlayerIdDigits));
    EXPECT_TRUE(IsHexOfLength(secret, kSecretDigits));
    const std::optional<StoredSecret> stored = m_store->FindSecret(player);
    ASSERT_TRUE(stored);
    EXPECT_TRUE(SecretMatches(*stored, secret));
    // The secret must not turn up inside the stored hash text either, as it would if it were
    // merely prefixed or wrapped.
    EXPECT_EQ(stored->hash.find(secret), std::string::npos);
    EXPECT_NE(json::parse(m_api.Register({}).body)["player"], player);
}

TEST_F(LeaderboardApiTest, ARegistrationBodyIsNothingOrAnEmptyObject) {
    struct Case {
        std::string contentType, body;
        int status;
    };
    // An object with a field is valid JSON but still refused. The last body is an empty object
    // padded to 2002 characters, so its size alone is what earns the 413.
    for (const Case& c :
         {Case{"", "", 201}, Case{"application/json", "{}", 201},
          Case{"application/json; charset=utf-8", "{ }", 201},
          Case{"application/json", R"({"name":"Pello"})", 400}, Case{"application/json", "[]", 400},
          Case{"application/json", "{", 400}, Case{"text/plain", "{}", 415},
          Case{"application/json", "{" + std::string(2000, ' ') + "}", 413}}) {
        SCOPED_TRACE(c.body.substr(0, 20));
        const ApiReply reply = m_api.Register({.contentType = c.contentType, .body = c.body});
        EXPECT_EQ(reply.status, c.status);
        if (c.status != 201) {
            EXPECT_TRUE(json::parse(reply.body).contains("error")) << reply.body;
        }
    }
}

TEST_F(LeaderboardApiTest, OnlyThePlayersOwnSecretSubmits) {
    const std::string good = NewPlayer();
    const auto [player, secret] = *ParseAuthorization(good);
    std::string wrongSecret = secret;
    // Swaps the first digit for another hex digit, so the secret keeps its proper form and can
    // fail only when it is compared with the stored one.
    wrongSecret[0] = wrongSecret[0] == '0' ? '1' : '0';
    struct Case {
        const char* what;
        std::string authorization;
        int status;
    };
    for (const Case& c : {Case{"none", "", 401}, Case{"not Basic", "Bearer " + secret, 401},
                          Case{"not Base64", "Basic ???", 401},
                          Case{"unknown player", AuthorizationHeader({std::string(32, 'a'), secret}), 401},
                          Case{"wrong secret", AuthorizationHeader({player, wrongSecret}), 401},
                          Case{"its own", good, 200}}) {
        SCOPED_TRACE(c.what);
        // The case's name is part of the replay, which makes each replay a new one; the judge
        // reads the score up to the space and ignores the rest.
        EXPECT_EQ(Send(c.authorization, "true 5 " + std::string(c.what)).status, c.status);
    }
    EXPECT_EQ(m_judge.judged, 1) << "a refused player's replay is not played";
}

TEST_F(LeaderboardApiTest, AScoreIsStoredOnlyWhenItsReplayPlaysTrue) {
    const std::string player = NewPlayer();
    struct Case {
        std::string replay;
        int status;
        std::string error;
    };
    for (const Case& c : {Case{"false", 422, "replay_mismatch"}, Case{"unreadable", 400, "bad_replay"},
                          Case{"long", 413, "run_too_long"}, Case{"slow", 422, "replay_too_slow"},
                          Case{"down", 503, "unavailable"}}) {
        SCOPED_TRACE(c.replay);
        const ApiReply reply = Send(player, c.replay);
        EXPECT_EQ(reply.status, c.status);
        EXPECT_EQ(json::parse(reply.body)["error"], c.error);
    }
    // The player is registered, yet the count is 0: players on the board are those with a stored
    // score.
    EXPECT_EQ(json::parse(Board().body)["players"], 0);
    const ApiReply accepted = Send(player, "true 40");
    ASSERT_EQ(accepted.status, 200);
    // The whole reply is compared, so an added field fails here too. With a single player on the
    // board, top and best are the same 40.
    EXPECT_EQ(json::parse(accepted.body),
              (json{{"outcome", "raised"}, {"players", 1}, {"top", 40}, {"best", 40}, {"rank", 1}}));
}

TEST_F(LeaderboardApiTest, AReplaySentAgainIsNotPlayedOrCountedTwice) {
    const std::string first = NewPlayer(), second = NewPlayer();
    ASSERT_EQ(Send(first, "true 30").status, 200);
    const ApiReply again = Send(first, "true 30");
    EXPECT_EQ(again.status, 200);
    EXPECT_EQ(json::parse(again.body)["outcome"], "duplicate");
    EXPECT_EQ(json::parse(again.body)["players"], 1);
    // A replay belongs to the first player who sent it. The owner gets 200 and the outcome
    // duplicate, anyone else 409, and the count of 1 below shows that both are answered without
    // playing it again.
    EXPECT_EQ(Send(second, "true 30").status, 409);
    EXPECT_EQ(m_judge.judged, 1);
    // The extra words make this a new replay, so it is played; its 10 points are below the stored
    // 30, which stays the best.
    const ApiReply lower = Send(first, "true 10 another run");
    EXPECT_EQ(json::parse(lower.body)["outcome"], "kept");
    EXPECT_EQ(json::parse(lower.body)["best"], 30);
}

TEST_F(LeaderboardApiTest, ASubmissionIsAReplayInItsOwnType) {
    const std::string player = NewPlayer();
    struct Case {
        std::string contentType, body;
        int status;
    };
    // A missing content type is refused like a wrong one. The long replay has a valid beginning
    // and 70007 bytes, so only its size is against it.
    for (const Case& c : {Case{"application/json", "true 5", 415}, Case{"", "true 5", 415},
                          Case{"application/octet-stream", "", 400},
                          Case{"application/octet-stream", "true 5 " + std::string(70000, 'x'), 413}}) {
        SCOPED_TRACE(c.contentType + " " + std::to_string(c.body.size()));
        EXPECT_EQ(
            m_api.Submit({.authorization = player, .contentType = c.contentType, .body = c.body}).status,
            c.status);
    }
    EXPECT_EQ(m_judge.judged, 0);
}

TEST_F(LeaderboardApiTest, TheBoardListsTheTopAndTheAskersOwnStanding) {
    const std::string a = NewPlayer(), b = NewPlayer(), c = NewPlayer();
    Send(a, "true 50");
    // The trailing letters keep the two replays of 20 points apart; sent alike, the second would
    // be refused as another player's replay.
    Send(b, "true 20 b");
    Send(c, "true 20 c");
    // The limit shortens the list of scores but not the player count, which stays 3.
    const json board = json::parse(Board(b, {.query = {{"limit", "2"}}}).body);
    EXPECT_EQ(board["players"], 3);
    EXPECT_EQ(board["top"], 50);
    EXPECT_EQ(board["you"], (json{{"rank", 2}, {"best", 20}}));
    ASSERT_EQ(board["scores"].size(), 2u);
    // An entry is compared whole: it holds a rank and a score and nothing that tells whose score
    // it is.
    EXPECT_EQ(board["scores"][0], (json{{"rank", 1}, {"score", 50}}));
    EXPECT_EQ(board["scores"][1]["rank"], 2);
    // Anyone may look, without a standing of their own.
    const json anonymous = json::parse(Board().body);
    EXPECT_FALSE(anonymous.contains("you"));
    EXPECT_EQ(anonymous["scores"].size(), 3u);
}

TEST_F(LeaderboardApiTest, TheBoardRefusesWhatItDoesNotTake) {
    using Query = std::vector<std::pair<std::string, std::string>>;
    struct Case {
        Query query;
        std::string authorization;
        int status;
    };
    // A limit runs from 1 to 100, so 0 and 101 are refused and 100 passes. A repeated or unknown
    // parameter is an error and is not skipped. A header that names no player gets 401, although
    // sending no header at all is fine.
    for (const Case& c : {Case{{{"limit", "0"}}, "", 400}, Case{{{"limit", "101"}}, "", 400},
                          Case{{{"limit", "ten"}}, "", 400}, Case{{{"limit", "-1"}}, "", 400},
                          Case{{{"limit", "5"}, {"limit", "6"}}, "", 400}, Case{{{"page", "2"}}, "", 400},
                          Case{{}, "Basic e30=", 401}, Case{{{"limit", "100"}}, "", 200}}) {
        SCOPED_TRACE(c.query.empty() ? c.authorization : c.query[0].first + "=" + c.query[0].second);
        EXPECT_EQ(Board(c.authorization, {.query = c.query}).status, c.status);
    }
}

// Limits small enough to be reached with a handful of requests: two submissions a minute per
// player, three per address and three registrations per address.
class RateLimitedApiTest : public LeaderboardApiTest {
protected:
    RateLimitedApiTest()
        : LeaderboardApiTest({.submissionsPerMinutePerPlayer = 2,
                              .submissionsPerMinutePerAddress = 3,
                              .registrationsPerMinutePerAddress = 3}) {}
};

TEST_F(RateLimitedApiTest, SubmissionsAreLimitedPerPlayerAndPerAddress) {
    // Each player registers from a separate address, and the submissions below use others again,
    // so no count carries over from one part to the next.
    const std::string a = NewPlayer("10.0.0.1"), b = NewPlayer("10.0.0.2"), c = NewPlayer("10.0.0.3");
    // The player's third in a minute, from fresh addresses.
    EXPECT_EQ(Send(a, "true 1", "10.0.1.1").status, 200);
    EXPECT_EQ(Send(a, "true 2", "10.0.1.2").status, 200);
    const ApiReply limited = Send(a, "true 3", "10.0.1.3");
    EXPECT_EQ(limited.status, 429);
    EXPECT_GE(limited.retryAfterSeconds, 1);
    // The address's fourth in a minute, from fresh players.
    for (const std::string* player : {&b, &c, &a}) Send(*player, "true 4 " + *player, "10.0.2.1");
    // The three before it came from b, c and a. The one from a was already over its player's
    // limit, yet it has to count for the address, or this would be only the third.
    EXPECT_EQ(Send(c, "true 5", "10.0.2.1").status, 429);
    // Had the refusal just above counted against c, this would be c's third and refused. So a
    // request stopped by the address limit is not charged to the player, and its replay can be
    // sent again.
    EXPECT_EQ(Send(c, "true 5", "10.0.2.2").status, 200);
    // Two from a, one each from b and c, and c's last one; the refused submissions were not
    // played.
    EXPECT_EQ(m_judge.judged, 5);
}

TEST_F(RateLimitedApiTest, RegistrationsAreLimitedPerAddress) {
    for (int i = 0; i < 3; ++i) EXPECT_EQ(m_api.Register({.address = "10.0.0.9"}).status, 201);
    EXPECT_EQ(m_api.Register({.address = "10.0.0.9"}).status, 429);
    // The count is kept per address, so a neighbour's full quota does not matter here.
    EXPECT_EQ(m_api.Register({.address = "10.0.0.8"}).status, 201);
}

/// A database that has gone away.
class GoneStore : public ScoreStore {
public:
    // Every call to this store throws StoreError, so whichever one a handler makes first, the
    // error has to be caught in the API and turned into a 503.
    bool AddPlayer(const std::string&, const StoredSecret&) override { throw StoreError("gone"); }
    std::optional<StoredSecret> FindSecret(const std::string&) override { throw StoreError("gone"); }
    std::optional<std::string> ReplayOwner(const std::string&) override { throw StoreError("gone"); }
    SubmitOutcome Submit(const Submission&) override { throw StoreError("gone"); }
    Standing StandingOf(const std::string&) override { throw StoreError("gone"); }
    std::vector<BoardEntry> Top(int) override { throw StoreError("gone"); }
};

TEST(LeaderboardApiWithoutDatabase, AnswersUnavailable) {
    GoneStore store;
    FakeJudge judge;
    LeaderboardApi api(store, judge);
    // Well formed though unknown, so that Submit does not refuse the header by its form and gets
    // as far as asking the store.
    const std::string someone = AuthorizationHeader({std::string(32, 'a'), std::string(64, 'b')});
    for (const ApiReply& reply :
         {api.Register({}), api.Board({}),
          api.Submit(
              {.authorization = someone, .contentType = "application/octet-stream", .body = "true 1"})}) {
        EXPECT_EQ(reply.status, 503);
        EXPECT_EQ(json::parse(reply.body)["error"], "unavailable");
    }
}

}  // namespace
}  // namespace leaderboard
