// Runs the real binary the way a person or a script would.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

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

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Polls `done` every few milliseconds for at most `limit`; true when it came true.
template <class Pred>
bool WaitFor(Pred done, std::chrono::seconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}
}  // namespace

TEST(Launch, BadFlagExitsTwoWithOneLine) {
    Result r = RunPello("--bogus");
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.out.empty());
    ASSERT_FALSE(r.err.empty());
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
}

TEST(Launch, AScreenshotThatCannotBeWrittenIsRefusedBeforeTheSession) {
    test_support::TempFolder folder;
    std::filesystem::create_directory(folder / "taken.png");
    const std::vector<std::pair<std::string, std::string>> cases = {
        {(folder / "missing" / "shot.png").string(), "does not exist"},
        {(folder / "taken.png" / "..").string() + "/taken.png", "it is a folder"},
        {"/dev/null/shot.png", "is not a folder"},
    };
    for (const auto& [shot, reason] : cases) {
        Result r = RunPello("--headless --frames 100000000 --screenshot " + shot);
        EXPECT_EQ(r.status, 2) << shot;
        EXPECT_NE(r.err.find(reason), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
    }
}

// A long session stopped from outside still ends the usual way: summary printed, status 128 + signal.
TEST(Launch, AStopSignalEndsTheSessionCleanly) {
#if defined(__SANITIZE_THREAD__)
    // ThreadSanitizer, told to skip SDL's own calls (tools/tsan.supp), now and then never runs the handler
    // of a signal the game caught: about one stop signal in a few hundred under load. The handler is one
    // atomic store; the default and AddressSanitizer builds run this test.
    GTEST_SKIP() << "ThreadSanitizer now and then loses a caught signal";
#endif
    const std::vector<std::pair<int, int>> cases = {{SIGTERM, 143}, {SIGINT, 130}, {SIGHUP, 129}};
    for (const auto& [signal, status] : cases) {
        test_support::TempFolder folder;
        const std::string out = (folder / "stdout").string(), data = (folder / "data").string();
        std::vector<std::string> args = {PELLO_BINARY, "--headless", "--no-render", "--fixed-dt", "0.016667",
                                         "--frames",   "100000000",  "--summary",   "--data-dir", data};
        std::vector<char*> argv;
        argv.reserve(args.size() + 1);
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        pid_t pid = -1;
        const int spawned = posix_spawn(&pid, PELLO_BINARY, &files, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&files);
        ASSERT_EQ(spawned, 0);

        // The game writes its settings once the game manager has started, long after the handlers.
        EXPECT_TRUE(WaitFor([&] { return std::filesystem::exists(folder / "data" / "settings.json"); },
                            std::chrono::seconds(30)));
        kill(pid, signal);
        int wstatus = 0;
        const bool ended =
            WaitFor([&] { return waitpid(pid, &wstatus, WNOHANG) == pid; }, std::chrono::seconds(30));
        if (!ended) {
            kill(pid, SIGKILL);
            waitpid(pid, &wstatus, 0);
        }
        ASSERT_TRUE(ended) << "signal " << signal;
        ASSERT_TRUE(WIFEXITED(wstatus)) << "signal " << signal;
        EXPECT_EQ(WEXITSTATUS(wstatus), status);
        const nlohmann::json summary = nlohmann::json::parse(ReadText(out), nullptr, false);
        ASSERT_TRUE(summary.is_object()) << ReadText(out);
        EXPECT_LT(summary["frames"].get<int64_t>(), 100000000);
    }
}

TEST(Launch, HeadlessStartUpReachesTheHomeScreenAndDrawsIt) {
    test_support::TempFolder folder;
    std::string shot = (folder.path() / "home.png").string();
    Result r = RunPello("--headless --fixed-dt 0.016667 --frames 600 --summary --data-dir " +
                        folder.path().string() + " --screenshot " + shot);
    ASSERT_EQ(r.status, 0) << r.err;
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
    ASSERT_EQ(first.status, 0) << first.err;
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

TEST(Launch, TheFrameLogHasALinePerFrameAndTheSummaryItsPercentiles) {
    test_support::TempFolder folder;
    const std::filesystem::path log = folder / "frames.log";
    Result r = RunPello("--headless --no-render --fixed-dt 0.016667 --frames 400 --summary --data-dir " +
                        (folder / "data").string() + " --frame-log " + log.string());
    ASSERT_EQ(r.status, 0) << r.err;
    std::istringstream lines(ReadText(log));
    std::string line;
    ASSERT_TRUE(std::getline(lines, line));
    EXPECT_TRUE(line.starts_with("#")) << line;
    int64_t expected = 1;
    std::set<std::string> states;
    double slowest = 0;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        int64_t frame = 0;
        std::string state;
        double ms = -1;
        ASSERT_TRUE(fields >> frame >> state >> ms) << line;
        EXPECT_EQ(frame, expected++);
        EXPECT_GE(ms, 0);
        slowest = std::max(slowest, ms);
        states.insert(state);
    }
    EXPECT_EQ(expected, 401);
    EXPECT_TRUE(states.count("LOGO")) << "the logo plays first";
    EXPECT_TRUE(states.count("PLAY/HOME")) << "and the home screen follows";
    EXPECT_TRUE(states.count("LOGO+load") || states.count("PLAY+load")) << "scene loads are marked";

    auto summary = nlohmann::json::parse(r.out);
    const auto& ms = summary["frameMs"];
    ASSERT_TRUE(ms.is_object()) << r.out;
    EXPECT_LE(ms["p50"].get<double>(), ms["p99"].get<double>());
    EXPECT_LE(ms["p99"].get<double>(), ms["max"].get<double>());
    EXPECT_NEAR(ms["max"].get<double>(), slowest, 0.01) << "the log and the summary saw the same frames";
}

TEST(Launch, TwoRunsOfASeedDifferOnlyInTheirFrameTimes) {
    auto summaryOf = [](const std::string& extra) {
        test_support::TempFolder folder;
        Result r = RunPello("--headless --autoplay --seed 3 --fixed-dt 0.016667 --frames 900 --summary " +
                            extra + " --data-dir " + folder.path().string());
        EXPECT_EQ(r.status, 0) << r.err;
        auto summary = nlohmann::json::parse(r.out);
        EXPECT_TRUE(summary.contains("frameMs"));
        summary.erase("frameMs");
        return summary.dump();
    };
    const std::string drawn = summaryOf("");
    EXPECT_EQ(summaryOf(""), drawn);
    EXPECT_EQ(summaryOf("--no-render"), drawn) << "drawing changes nothing of the play";
}
