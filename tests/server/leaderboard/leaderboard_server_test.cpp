// The HTTP front of the API, on a real loopback port.
#include "server/leaderboard/leaderboard_server.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>

#include "server/leaderboard/authorization.h"
#include "server/leaderboard/fake_judge.h"
#include "server/leaderboard/sqlite_store.h"
#include "support/temp_folder.h"

namespace leaderboard {
namespace {

using nlohmann::json;

// Runs the real HTTP server over a SQLite store in a temporary folder, with FakeJudge in place of
// the replay workers. The constructor binds and starts it, tests talk to it through Client, and
// derived fixtures pass other options or limits to the same constructor.
class LeaderboardServerTest : public testing::Test {
protected:
    // The defaults let plain TEST_F cases construct the fixture without arguments. The same limits
    // go to the API and to the HTTP server, so both work from one set of numbers.
    explicit LeaderboardServerTest(ServerOptions options = {}, ApiLimits limits = {})
        : m_limits(limits),
          m_api(*m_store, m_judge, limits),
          m_server(m_api, limits, std::move(options),
                   [this](const std::string& line) { m_log.push_back(line); }) {
        // Port 0 asks the system for a free one. If binding fails, m_port stays 0, which the first
        // test checks for.
        m_port = m_server.Bind(0).value_or(0);
        m_server.Start();
    }
    // Stopping here, before any member is destroyed, keeps the server's threads from using the API
    // or the log while they go away. A test may have called Stop already, so a second call has to
    // be harmless.
    ~LeaderboardServerTest() override { m_server.Stop(); }

    httplib::Client Client() const { return httplib::Client("127.0.0.1", m_port); }
    // Registers a new player, which needs no credentials, and turns the returned id and secret
    // into the header value that later requests carry.
    std::string Register() {
        const auto reply = Client().Post("/v1/players", "", "application/json");
        const json body = json::parse(reply->body);
        return AuthorizationHeader({body["player"], body["secret"]});
    }

    // The order of these members matters: the store opens a file in the folder, the API refers to
    // the store and the judge, and the server refers to the API and writes to the log. Destruction
    // runs the other way, server first.
    test_support::TempFolder m_folder;
    std::unique_ptr<ScoreStore> m_store = OpenSqliteStore(m_folder / "board.db");
    FakeJudge m_judge;
    ApiLimits m_limits;
    LeaderboardApi m_api;
    std::vector<std::string> m_log;  // written by the server's threads, read once it has stopped
    LeaderboardServer m_server;
    int m_port = 0;
};

TEST_F(LeaderboardServerTest, AnInstallRegistersSubmitsAndReadsTheBoard) {
    ASSERT_GT(m_port, 0);
    EXPECT_EQ(m_server.BaseAddress(), "http://127.0.0.1:" + std::to_string(m_port) + "/");
    httplib::Client client = Client();
    const std::string authorization = Register();
    // FakeJudge takes its verdict from the body, so "true 77" is accepted as a score of 77, the
    // best read back below.
    const auto submitted =
        client.Post("/v1/scores", {{"Authorization", authorization}}, "true 77", "application/octet-stream");
    ASSERT_TRUE(submitted);
    EXPECT_EQ(submitted->status, 200);
    EXPECT_EQ(json::parse(submitted->body)["rank"], 1);
    const auto board = client.Get("/v1/leaderboard?limit=5", {{"Authorization", authorization}});
    EXPECT_EQ(json::parse(board->body)["you"], (json{{"rank", 1}, {"best", 77}}));
    EXPECT_EQ(board->get_header_value("Content-Type"), "application/json");
    // The log has no lock, so the server's threads must have ended before it is read.
    m_server.Stop();
    EXPECT_EQ(m_log,
              (std::vector<std::string>{"POST /v1/players 201 127.0.0.1", "POST /v1/scores 200 127.0.0.1",
                                        "GET /v1/leaderboard?limit=5 200 127.0.0.1"}));
}

TEST_F(LeaderboardServerTest, EveryRefusalIsJsonWithItsStatus) {
    httplib::Client client = Client();
    struct Case {
        const char* what;
        httplib::Result result;
        int status;
        std::string header, value;
    };
    // One byte over the limit is the smallest body that has to be refused.
    const std::string huge(m_limits.maxReplayBytes + 1, 'x');
    // The requests are sent while this array is being built, before the loop checks them. The
    // oversized one carries no credentials either, so its 413 shows that size is refused ahead of
    // the missing login.
    Case cases[] = {
        {"unknown path", client.Get("/v1/nothing"), 404, "", ""},
        {"wrong method", client.Get("/v1/scores"), 405, "Allow", "POST"},
        {"board posted", client.Post("/v1/leaderboard", "", "application/json"), 405, "Allow", "GET"},
        {"no credentials", client.Post("/v1/scores", "true 1", "application/octet-stream"), 401,
         "WWW-Authenticate", "Basic realm=\"leaderboard\""},
        {"larger than a replay", client.Post("/v1/scores", huge, "application/octet-stream"), 413, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(c.result);
        EXPECT_EQ(c.result->status, c.status);
        // With exceptions turned off, a body that is not JSON parses to a discarded value without
        // any keys, so it fails this check instead of throwing.
        EXPECT_TRUE(json::parse(c.result->body, nullptr, false).contains("error")) << c.result->body;
        if (!c.header.empty()) {
            EXPECT_EQ(c.result->get_header_value(c.header), c.value);
        }
    }
    // None of the refusals may cost a judgement.
    EXPECT_EQ(m_judge.judged, 0);
}

class ProxiedServerTest : public LeaderboardServerTest {
protected:
    // One submission a minute for each address makes the second one from the same address fail,
    // which shows which address the server counted.
    ProxiedServerTest()
        : LeaderboardServerTest({.trustProxy = true}, {.submissionsPerMinutePerAddress = 1}) {}
};

TEST_F(ProxiedServerTest, BehindAProxyTheAddressIsTheOneItAppended) {
    httplib::Client client = Client();
    const std::string authorization = Register();
    auto send = [&](const char* forwardedFor) {
        return client
            .Post("/v1/scores", {{"Authorization", authorization}, {"X-Forwarded-For", forwardedFor}},
                  "true " + std::string(forwardedFor), "application/octet-stream")
            ->status;
    };
    EXPECT_EQ(send("203.0.113.7"), 200);
    EXPECT_EQ(send("203.0.113.7"), 429) << "the same client again";
    // A client that names any address it likes first is still known by what the proxy appended.
    EXPECT_EQ(send("198.51.100.1, 203.0.113.7"), 429);
    // Here the spent address comes first and an unused one last. The last entry counts, so the
    // request passes.
    EXPECT_EQ(send("203.0.113.7, 198.51.100.2"), 200);
}

class BrowserServerTest : public LeaderboardServerTest {
protected:
    BrowserServerTest() : LeaderboardServerTest({.allowOrigin = "https://play.example"}) {}
};

TEST_F(BrowserServerTest, APageOfTheAllowedOriginMayCallIt) {
    httplib::Client client = Client();
    // This is what a browser sends before a cross-origin POST. The reply has to list Authorization
    // among the allowed headers, or the browser would not send the credentials.
    const auto preflight = client.Options(
        "/v1/scores", {{"Origin", "https://play.example"}, {"Access-Control-Request-Method", "POST"}});
    ASSERT_TRUE(preflight);
    EXPECT_EQ(preflight->status, 204);
    EXPECT_EQ(preflight->get_header_value("Access-Control-Allow-Origin"), "https://play.example");
    EXPECT_EQ(preflight->get_header_value("Access-Control-Allow-Headers"), "Authorization, Content-Type");
    // The preflight alone is not enough: the browser hides the actual reply from the page unless
    // it names the origin as well.
    const auto board = client.Get("/v1/leaderboard", {{"Origin", "https://play.example"}});
    EXPECT_EQ(board->get_header_value("Access-Control-Allow-Origin"), "https://play.example");
}

TEST_F(LeaderboardServerTest, WithoutAnAllowedOriginNoPageElsewhereMayReadIt) {
    httplib::Client client = Client();
    const auto board = client.Get("/v1/leaderboard", {{"Origin", "https://elsewhere.example"}});
    EXPECT_FALSE(board->has_header("Access-Control-Allow-Origin"));
    const auto preflight = client.Options("/v1/scores", {{"Origin", "https://elsewhere.example"}});
    EXPECT_NE(preflight->status, 204) << "no preflight is answered";
    EXPECT_FALSE(preflight->has_header("Access-Control-Allow-Origin"));
}

}  // namespace
}  // namespace leaderboard
