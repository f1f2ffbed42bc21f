// Runs the real binary the way a person or a script would.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "platform/storage/png.h"
#include "support/temp_folder.h"

namespace {
struct Result {
    int status;
    std::string out;
    std::string err;
};

Result RunPello(const std::string& args) {
    test_support::TempFolder errFolder;
    std::string errFile = (errFolder.path() / "stderr").string();
    std::string command = std::string(PELLO_BINARY) + " " + args + " 2>" + errFile;
    Result r{-1, "", ""};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return r;
    std::array<char, 4096> buffer{};
    while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) r.out.append(buffer.data(), n);
    int status = pclose(pipe);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (FILE* f = fopen(errFile.c_str(), "r")) {
        while (size_t n = fread(buffer.data(), 1, buffer.size(), f)) r.err.append(buffer.data(), n);
        fclose(f);
    }
    return r;
}
}  // namespace

TEST(Launch, BadFlagExitsTwoWithOneLine) {
    Result r = RunPello("--bogus");
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.out.empty());
    ASSERT_FALSE(r.err.empty());
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
}

TEST(Launch, HeadlessStartUpReachesTheHomeScreenAndDrawsIt) {
    test_support::TempFolder folder;
    std::string shot = (folder.path() / "home.png").string();
    Result r = RunPello("--headless --fixed-dt 0.016667 --frames 600 --summary --data-dir " +
                        folder.path().string() + " --screenshot " + shot);
    ASSERT_EQ(r.status, 0);
    auto summary = nlohmann::json::parse(r.out);
    EXPECT_EQ(summary["gameState"], "PLAY");
    EXPECT_EQ(summary["playState"], "HOME");
    EXPECT_EQ(summary["scenes"], nlohmann::json::array({"LogoScene", "PlayScene"}));
    EXPECT_EQ(summary["frames"], 600);

    auto image = engine::LoadPng(shot);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 640);
    EXPECT_EQ(image->height, 1136);
    // Not a blank frame: many distinct colours across the picture.
    std::set<uint32_t> colours;
    for (size_t i = 0; i < image->pixels.size(); i += 97) colours.insert(image->pixels[i]);
    EXPECT_GT(colours.size(), 200u);
}

TEST(Launch, ABotRunClimbsAndASecondLaunchReadsItsBestBack) {
    test_support::TempFolder folder;
    std::string common =
        " --headless --autoplay --fixed-dt 0.016667 --summary --data-dir " + folder.path().string();
    Result first = RunPello("--seed 7 --runs 1" + common);
    ASSERT_EQ(first.status, 0);
    auto a = nlohmann::json::parse(first.out);
    EXPECT_EQ(a["playState"], "GAMEOVER");
    EXPECT_GE(a["landings"].get<int>(), 30);
    EXPECT_GE(a["score"].get<int>(), a["landings"].get<int>() - 1) << "every landing but the first scores";
    EXPECT_EQ(a["resultShown"], 1);
    EXPECT_EQ(a["isBest"], true);
    EXPECT_EQ(a["bestScore"], a["score"]);

    Result again = RunPello("--seed 7 --runs 1" + common);
    EXPECT_EQ(nlohmann::json::parse(again.out)["score"], a["score"]) << "the same seed plays the same run";

    Result later = RunPello("--seed 8 --frames 300" + common);
    EXPECT_EQ(nlohmann::json::parse(later.out)["bestScore"], a["score"])
        << "read back from the encrypted store";
}
