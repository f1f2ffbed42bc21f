// A whole bot session of the real binary against a content server on loopback, as the demo runs it.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

#include "support/promotion_server.h"
#include "support/temp_folder.h"

namespace {

// A session that never ends fails the test instead of holding up the suite. `environment` goes before
// the command ("NAME=value ").
nlohmann::json Summary(const std::string& args, const std::string& environment = "") {
    // The shell gives the `environment` assignments to `timeout`, which hands them on to the game
    // it starts. Standard error is dropped, so only the game's standard output reaches the parser.
    const std::string command = environment + "timeout 120 " + std::string(PELLO_BINARY) +
                                " --headless --autoplay --seed 7 --fixed-dt 0.016667 --runs 1 --summary " +
                                args + " 2>/dev/null";
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        std::array<char, 4096> buffer{};
        while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) out.append(buffer.data(), n);
        pclose(pipe);
    }
    // With exceptions off, output that is not exactly one JSON text, empty output included, gives
    // a discarded value. The callers' is_object() checks turn that into a failed test.
    return nlohmann::json::parse(out, nullptr, false);
}

}  // namespace

TEST(PromotionLaunch, TheBotSeesThePromotionsAndASecondLaunchReadsTheCache) {
    test_support::PromotionServer server;
    test_support::TempFolder data;
    const std::string args = "--data-dir " + data.path().string() + " --content-server " + server.base();
    const std::filesystem::path log = data.path() / "frames.log";
    const nlohmann::json first = Summary(args + " --frame-log " + log.string());
    // Indexing a const value that is no object throws, so the test stops here before it reads any
    // field.
    ASSERT_TRUE(first.is_object());
    std::ifstream frames(log);
    const std::string logged((std::istreambuf_iterator<char>(frames)), std::istreambuf_iterator<char>());
    EXPECT_NE(logged.find("+games"), std::string::npos) << "the frames of the more-games screen are marked";
    EXPECT_EQ(first["bannerShown"], 1);
    EXPECT_EQ(first["ourGamesListed"], 4) << "six games, less the last and this one";
    EXPECT_EQ(first["netFailures"], 0);
    EXPECT_EQ(first["alerts"], nlohmann::json::object());
    EXPECT_EQ(first["opened"], nlohmann::json::array()) << "the bot taps nothing that leaves the game";
    EXPECT_EQ(first["badge"], "NONE");
    EXPECT_EQ(first["resultShown"], 1);
    for (const char* folder : {"ourgames", "ourgamesbanner", "gamebanner"})
        EXPECT_FALSE(std::filesystem::is_empty(data.path() / folder)) << folder;
    // The count belongs to the server and runs on across launches, so it is taken before the
    // second one: six now and still six afterwards means that the second launch asked for none.
    const int pictures = server.PicturesAsked();
    EXPECT_EQ(pictures, 6);

    // The same `args` give this launch the data folder the first one filled; with a fresh folder
    // there would be no cache to read.
    const nlohmann::json second = Summary(args);
    EXPECT_EQ(server.PicturesAsked(), pictures) << "every picture came from the cache";
    EXPECT_EQ(second["ourGamesListed"], 4);
    EXPECT_EQ(second["score"], first["score"]) << "a seeded session against a reachable server repeats";
    EXPECT_EQ(second["frames"], first["frames"]);
}

TEST(PromotionLaunch, ASessionOverHttpAloneNeverLoadsTls) {
    test_support::PromotionServer server;
    test_support::TempFolder data;
    test_support::TempFolder trace;  // the dynamic loader's account of each process, one file a process
    // The loader adds the process id to the LD_DEBUG_OUTPUT name, so `timeout` and the game each
    // leave a file of their own. Writing to files also keeps the trace although Summary throws
    // standard error away.
    const nlohmann::json summary =
        Summary("--data-dir " + data.path().string() + " --content-server " + server.base(),
                "LD_DEBUG=files LD_DEBUG_OUTPUT=" + (trace / "loaded").string() + " ");
    ASSERT_TRUE(summary.is_object());
    // Without a request made, the absence of the TLS library would prove nothing about HTTP.
    EXPECT_GT(summary["netRequests"], 0);
    std::string loaded;
    for (const auto& file : std::filesystem::directory_iterator(trace.path())) {
        std::ifstream in(file.path());
        loaded.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // This guards the check below it: an empty trace would also lack libssl and pass.
    EXPECT_NE(loaded.find("libSDL2"), std::string::npos) << "the loader told what it loaded";
    EXPECT_EQ(loaded.find("libssl"), std::string::npos);
}

TEST(PromotionLaunch, PicturesFarLargerThanTheScreenLetTheSessionEnd) {
    test_support::PromotionServer server;
    // Set before the launch, since the game fetches its pictures while Summary waits for it. At
    // four bytes a pixel, one picture of 4096 by 4096 takes 64 MiB once decoded.
    server.AnswerPicture({"gamebanner/genie_rush.jpg", "gamebanner/star_fisher.jpg",
                          "ourgamesbanner/genie_rush.png", "ourgamesbanner/pello.png"},
                         4096, 4096);
    test_support::TempFolder data;
    const nlohmann::json summary =
        Summary("--data-dir " + data.path().string() + " --content-server " + server.base());
    ASSERT_TRUE(summary.is_object());
    EXPECT_EQ(summary["bannerShown"], 1);
    EXPECT_EQ(summary["resultShown"], 1);
    EXPECT_EQ(summary["opened"], nlohmann::json::array());
}

TEST(PromotionLaunch, WithoutAServerTheSessionStillEndsOnItsResultScreen) {
    test_support::TempFolder data;
    // The test counts on nothing listening on port 9 of the loopback address, so that requests
    // fail.
    const nlohmann::json summary = Summary("--data-dir " + data.path().string() +
                                           " --content-server http://127.0.0.1:9/cdn/html5-common/");
    ASSERT_TRUE(summary.is_object());
    EXPECT_EQ(summary["playState"], "GAMEOVER");
    EXPECT_EQ(summary["resultShown"], 1);
    EXPECT_GT(summary["netFailures"], 0);
    // Only the more-games list the bot opened tells of its failure; the badge and the banners keep quiet.
    EXPECT_EQ(summary["alerts"], nlohmann::json({{"COMM_ERR", 1}}));
    EXPECT_EQ(summary["bannerShown"], 0);
    EXPECT_EQ(summary["ourGamesListed"], 0);
}

TEST(PromotionLaunch, AFridayAfterAThursdayVisitShowsTheBang) {
    test_support::PromotionServer server;
    test_support::TempFolder data;
    const std::string args = "--data-dir " + data.path().string() + " --content-server " + server.base();
    // 24 December 2026 is a Thursday. This launch has to come first and share the data folder,
    // because the visit it leaves there is what the Friday launch is compared with.
    EXPECT_EQ(Summary(args + " --date 2026-12-24")["badge"], "NONE");
    // Spelled out because Summary always adds --autoplay and --runs 1. This launch has no bot and
    // ends by its frame count: 300 frames of 0.016667 s are about five seconds of game time.
    const std::string home = std::string(PELLO_BINARY) +
                             " --headless --fixed-dt 0.016667 --frames 300 --summary " + args +
                             " --date 2026-12-25 2>/dev/null";
    std::string out;
    if (FILE* pipe = popen(home.c_str(), "r")) {
        std::array<char, 4096> buffer{};
        while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) out.append(buffer.data(), n);
        pclose(pipe);
    }
    EXPECT_EQ(nlohmann::json::parse(out, nullptr, false)["badge"], "BANG");
}
