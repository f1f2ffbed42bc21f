// Two installs of the game play one bot run each against the real leaderboard service, which replays
// every run it is sent.
#include <gtest/gtest.h>
#include <httplib.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

#include "support/server_process.h"
#include "support/temp_folder.h"

namespace {

using nlohmann::json;

/// The summary line of a bot run of the seed on the data folder, against the service at `address`.
json BotRun(int seed, const std::string& address, const std::filesystem::path& data) {
    const std::string command = std::string(PELLO_BINARY) + " --no-render --autoplay --seed " +
                                std::to_string(seed) + " --fixed-dt 0.016667 --runs 1 --summary" +
                                " --leaderboard-server " + address + " --data-dir " + data.string() +
                                " 2>/dev/null";
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {};
    std::array<char, 4096> buffer{};
    while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) out.append(buffer.data(), n);
    const int status = pclose(pipe);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
    return json::parse(out.substr(0, out.find('\n')), nullptr, false);
}

TEST(LeaderboardLaunch, TwoInstallsRankAgainstEachOther) {
    test_support::TempFolder folder;
    test_support::ServerProcess server(LEADERBOARD_SERVER_BINARY,
                                       {"--db", (folder / "board.db").string(), "--replay-workers", "1"});
    const std::optional<std::string> address = server.ReadLine();
    ASSERT_TRUE(address);
    const json first = BotRun(7, *address, folder / "A");
    const json second = BotRun(8, *address, folder / "B");
    ASSERT_TRUE(first.is_object() && second.is_object());
    const int a = first["score"], b = second["score"];
    ASSERT_NE(a, b) << "the seeds give different scores";
    EXPECT_EQ(first["leaderboard"], (json{{"players", 1}, {"rank", 1}, {"top", a}}));
    EXPECT_EQ(second["leaderboard"],
              (json{{"players", 2}, {"rank", a > b ? 2 : 1}, {"top", std::max(a, b)}}));
    // The first install, launched again, sees the second one's run on the board; its own run, sent already,
    // is not sent again.
    const json again = BotRun(7, *address, folder / "A");
    EXPECT_EQ(again["leaderboard"], (json{{"players", 2}, {"rank", a > b ? 1 : 2}, {"top", std::max(a, b)}}));
    const std::string registered = "POST /v1/players 201 127.0.0.1",
                      board = "GET /v1/leaderboard?limit=10 200 127.0.0.1",
                      submitted = "POST /v1/scores 200 127.0.0.1";
    for (const std::string& expected : {registered, board, submitted, registered, board, submitted, board})
        EXPECT_EQ(server.ReadLine(), expected);
}

}  // namespace
