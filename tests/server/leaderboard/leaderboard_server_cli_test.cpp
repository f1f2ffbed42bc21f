// Runs leaderboard_server as its operators and the game's scripts do: a process on a free port.
#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>

#include <nlohmann/json.hpp>
#include <regex>

#include "server/leaderboard/authorization.h"
#include "server/leaderboard/recorded_run.h"
#include "support/server_process.h"
#include "support/temp_folder.h"

namespace leaderboard {
namespace {

using nlohmann::json;
using test_support::ServerProcess;

/// The port of a base address "http://127.0.0.1:PORT/", or 0.
int PortOf(const std::string& base) {
    std::smatch match;
    return std::regex_match(base, match, std::regex(R"(http://127\.0\.0\.1:(\d+)/)")) ? std::stoi(match[1])
                                                                                      : 0;
}

// The database path and the credentials live outside the loop, so the second process is asked
// about what the first one stored. An empty authorization marks the first pass.
TEST(LeaderboardServerCli, ServesOnLoopbackAndKeepsAcceptedScoresAcrossARestart) {
    test_support::TempFolder folder;
    const std::string db = (folder / "board.db").string();
    const std::string run = RecordBotRun(8);
    ASSERT_FALSE(run.empty());
    std::string authorization;
    for (const int stopSignal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(stopSignal);
        ServerProcess server(LEADERBOARD_SERVER_BINARY, {"--db", db, "--replay-workers", "1"});
        ASSERT_TRUE(server.Started());
        // No port is given on the command line, so the first line the server prints is the only
        // way to learn where it listens.
        const std::optional<std::string> base = server.ReadLine();
        ASSERT_TRUE(base);
        const int port = PortOf(*base);
        ASSERT_GT(port, 0) << *base;
        httplib::Client client("127.0.0.1", port);
        if (authorization.empty()) {
            const auto registered = client.Post("/v1/players", "", "application/json");
            ASSERT_TRUE(registered);
            // Log lines come from the same stream as the address, one for each request. Each is
            // read right after its request, or a later check would get an earlier line.
            EXPECT_EQ(server.ReadLine(), "POST /v1/players 201 127.0.0.1");
            const json body = json::parse(registered->body);
            authorization = AuthorizationHeader({body["player"], body["secret"]});
            const auto submitted = client.Post("/v1/scores", {{"Authorization", authorization}}, run,
                                               "application/octet-stream");
            ASSERT_TRUE(submitted);
            EXPECT_EQ(submitted->status, 200) << submitted->body;
            EXPECT_EQ(server.ReadLine(), "POST /v1/scores 200 127.0.0.1");
        } else {
            // Started again on the same file: the score is there.
            const auto board = client.Get("/v1/leaderboard", {{"Authorization", authorization}});
            ASSERT_TRUE(board);
            EXPECT_EQ(json::parse(board->body)["you"]["best"], DecodeRun(run).ending.score);
            EXPECT_EQ(server.ReadLine(), "GET /v1/leaderboard 200 127.0.0.1");
        }
        // Both signals have to end the server in good order, with exit status 0.
        EXPECT_EQ(server.Stop(stopSignal), 0);
    }
}

TEST(LeaderboardServerCli, RefusesBadCommandLinesAndDatabasesItCannotOpen) {
    test_support::TempFolder folder;
    struct Case {
        std::vector<std::string> args;
        int status;
    };
    // Status 2 is for arguments the program rejects, and 1 for well-formed arguments it cannot act
    // on: a database path that is a folder, and an address reserved for documentation, which the
    // machine is not expected to own.
    const Case cases[] = {
        {{"--port"}, 2},
        {{"--port", "http"}, 2},
        {{"--port", "70000"}, 2},
        {{"--replay-workers", "0"}, 2},
        {{"--replay-cpu-seconds", "-1"}, 2},
        {{"--player-limit", "0.5"}, 2},
        {{"--verbose"}, 2},
        {{"--db", folder.path().string()}, 1},
        {{"--db", (folder / "board.db").string(), "--bind", "192.0.2.1"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        ServerProcess server(LEADERBOARD_SERVER_BINARY, c.args);
        ASSERT_TRUE(server.Started());
        // Zero is no signal, so the status compared is the one the process ends with by itself.
        EXPECT_EQ(server.Stop(0), c.status);
        EXPECT_EQ(server.ReadLine(), std::nullopt);  // nothing on standard output
    }
}

}  // namespace
}  // namespace leaderboard
