// Runs the real binary the way a person or a script would.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "app/run_recorder.h"
#include "platform/core/crc32.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/png.h"
#include "platform/storage/private/local_file_store.h"
#include "play/run_replay.h"
#include "support/temp_folder.h"

namespace {
// What one run of the binary left behind; status is -1 when it could not be started or did not
// exit normally.
struct Result {
    int status;
    std::string out;
    std::string err;
};

// `env` goes before the binary: "env -u DISPLAY" and the like.
Result RunPello(const std::string& args, const std::string& env = "") {
    // popen hands over only one stream, so stderr goes to a file. The folder is removed when this
    // function returns, by which time the text is in the result.
    test_support::TempFolder errFolder;
    std::string errFile = (errFolder.path() / "stderr").string();
    // The shell splits this line: env must end in a space, being joined directly to the path, and
    // arguments with spaces or line breaks need their own quotes.
    std::string command = env + std::string(PELLO_BINARY) + " " + args + " 2>" + errFile;
    Result r{-1, "", ""};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return r;
    std::array<char, 4096> buffer{};
    while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) r.out.append(buffer.data(), n);
    // pclose waits for the process to end, so the error file is complete when it is read below.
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

// Every file under the folder with its content.
std::map<std::filesystem::path, std::string> Contents(const std::filesystem::path& folder) {
    // The map is ordered by path, so two snapshots can be compared with ==. Folders are entered
    // too, which makes a new empty folder show up as a difference.
    std::map<std::filesystem::path, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        files[entry.path()] = entry.is_regular_file() ? ReadText(entry.path()) : "(folder)";
    return files;
}

// Polls `done` every few milliseconds for at most `limit`; true when it came true.
template <class Pred>
bool WaitFor(Pred done, std::chrono::seconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        // The deadline is looked at only after done() has said no, so the condition is tried at
        // least once even with a limit of zero.
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// Starts a long headless session with its summary going to `out`, the environment's entries added to
// the test's own; -1 when it could not be started.
pid_t SpawnLongSession(const std::string& out, const std::string& data,
                       std::vector<std::string> environment = {}) {
    // At a hundred million frames the session will not end by itself within a test; the caller has
    // to stop it.
    std::vector<std::string> args = {PELLO_BINARY, "--headless", "--no-render", "--fixed-dt", "0.016667",
                                     "--frames",   "100000000",  "--summary",   "--data-dir", data};
    std::vector<char*> argv, envp;
    // posix_spawn wants mutable, null-terminated arrays of char pointers. They point into args and
    // environment, so neither vector may change until the spawn is done.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    // The entries given replace the inherited ones of the same names: the first of two would win.
    const auto overridden = [&](std::string_view entry) {
        // The name keeps its equals sign, so an entry for LD_PRELOAD= does not also push out a
        // variable whose name merely starts with LD_PRELOAD.
        const std::string_view name = entry.substr(0, entry.find('=') + 1);
        return std::any_of(environment.begin(), environment.end(),
                           [&](const std::string& e) { return e.starts_with(name); });
    };
    for (char** e = environ; *e; ++e)
        if (!overridden(*e)) envp.push_back(*e);
    for (std::string& e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // Descriptor 1 is the child's standard output; its stderr stays that of the test, so
    // complaints appear in the test's log.
    posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, PELLO_BINARY, &files, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&files);
    // posix_spawn returns an error number instead of setting errno, and pid means something only
    // when that number is zero.
    return spawned == 0 ? pid : -1;
}

// The wait status of the process once it has ended; killed after half a minute.
int WaitForExit(pid_t pid) {
    int wstatus = 0;
    // With WNOHANG, waitpid returns 0 while the process still runs and its pid once it has ended,
    // which also fills in wstatus.
    if (!WaitFor([&] { return waitpid(pid, &wstatus, WNOHANG) == pid; }, std::chrono::seconds(30))) {
        kill(pid, SIGKILL);
        // The killed process is still collected, so it does not stay behind as a zombie. The
        // status then reports SIGKILL, and the callers' WIFEXITED checks fail.
        waitpid(pid, &wstatus, 0);
    }
    return wstatus;
}
}  // namespace

TEST(Launch, BadFlagExitsTwoWithOneLine) {
    Result r = RunPello("--bogus");
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.out.empty());
    // This must come before the next check: for an empty text, find gives npos and size() - 1
    // wraps round to the same value, so the comparison would pass.
    ASSERT_FALSE(r.err.empty());
    // The first line break being the last character means exactly one line.
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
}

TEST(Launch, AScreenshotThatCannotBeWrittenIsRefusedBeforeTheSession) {
    test_support::TempFolder folder;
    // A folder with a picture's name: the ending .png is right, so the refusal has to come from
    // looking at the disk.
    std::filesystem::create_directory(folder / "taken.png");
    const std::vector<std::pair<std::string, std::string>> cases = {
        {(folder / "missing" / "shot.png").string(), "does not exist"},
        {(folder / "taken.png" / "..").string() + "/taken.png", "it is a folder"},
        {"/dev/null/shot.png", "is not a folder"},
        // The paths are echoed on the error's one line, quoted and cut.
        {(folder / "new\nline\rend" / "shot.png").string(), "new?line?end'"},
        {std::string(100000, 'd') + "/shot.png", "cannot be looked at"},
    };
    for (const auto& [shot, reason] : cases) {
        // The quotes carry the path with line breaks through the shell in one piece. The huge
        // frame count means a launch that did not refuse early would run on and on instead of
        // passing unnoticed.
        Result r = RunPello("--headless --frames 100000000 --screenshot '" + shot + "'");
        EXPECT_EQ(r.status, 2) << shot;
        EXPECT_NE(r.err.find(reason), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
        EXPECT_LT(r.err.size(), 500u) << r.err;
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
    // The expected status is 128 plus the signal's number: 15 for SIGTERM gives 143, 2 for SIGINT
    // gives 130 and 1 for SIGHUP gives 129.
    const std::vector<std::pair<int, int>> cases = {{SIGTERM, 143}, {SIGINT, 130}, {SIGHUP, 129}};
    for (const auto& [signal, status] : cases) {
        test_support::TempFolder folder;
        const std::string out = (folder / "stdout").string();
        const pid_t pid = SpawnLongSession(out, (folder / "data").string());
        ASSERT_GT(pid, 0);

        // The game writes its settings once the game manager has started, long after the handlers.
        EXPECT_TRUE(WaitFor([&] { return std::filesystem::exists(folder / "data" / "settings.json"); },
                            std::chrono::seconds(30)));
        kill(pid, signal);
        const int wstatus = WaitForExit(pid);
        ASSERT_TRUE(WIFEXITED(wstatus)) << "signal " << signal;
        EXPECT_EQ(WEXITSTATUS(wstatus), status);
        // With exceptions turned off, text that is not JSON gives a discarded value; the next
        // check then fails and prints the text.
        const nlohmann::json summary = nlohmann::json::parse(ReadText(out), nullptr, false);
        ASSERT_TRUE(summary.is_object()) << ReadText(out);
        EXPECT_LT(summary["frames"].get<int64_t>(), 100000000);
    }
}

// The handlers are in place before any library's start-up code: a signal then still ends the session
// the usual way, at once.
TEST(Launch, AStopSignalWhileTheLibrariesStartUpEndsTheSessionCleanly) {
    test_support::TempFolder folder;
    const std::string out = (folder / "stdout").string();
    // The entry passed below replaces the inherited one, so options already set are copied in
    // front of the added one. With none set, the value just starts with a colon.
    const char* asan = std::getenv("ASAN_OPTIONS");
    const pid_t pid = SpawnLongSession(
        out, (folder / "data").string(),
        {std::string("LD_PRELOAD=") + PELLO_STOP_SIGNAL_AT_LOAD,
         // A sanitised build wants its runtime loaded first; the preloaded library goes before it.
         std::string("ASAN_OPTIONS=") + (asan ? asan : "") + ":verify_asan_link_order=0"});
    ASSERT_GT(pid, 0);
    const int wstatus = WaitForExit(pid);
    ASSERT_TRUE(WIFEXITED(wstatus)) << "killed by signal " << (WIFSIGNALED(wstatus) ? WTERMSIG(wstatus) : 0);
    // 143 is 128 + 15, the usual ending after SIGTERM, here raised as the preloaded library is
    // loaded.
    EXPECT_EQ(WEXITSTATUS(wstatus), 143);
    const nlohmann::json summary = nlohmann::json::parse(ReadText(out), nullptr, false);
    ASSERT_TRUE(summary.is_object()) << ReadText(out);
    EXPECT_EQ(summary["frames"], 0) << "stopped before its first frame";
}

TEST(Launch, HeadlessStartUpReachesTheHomeScreenAndDrawsIt) {
    test_support::TempFolder folder;
    std::string shot = (folder.path() / "home.png").string();
    // 600 steps of 0.016667 seconds are ten seconds of game time, enough for the logo to finish
    // and the home screen to appear.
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
    // 640 x 1136 is 727,040 pixels, so a stride of 97 takes about 7,500 samples. As 97 does not
    // divide the width, they wander across the columns instead of staying in a few of them.
    for (size_t i = 0; i < image->pixels.size(); i += 97) colours.insert(image->pixels[i]);
    EXPECT_GT(colours.size(), 200u);
}

TEST(Launch, ASecondCopyOnAFolderInUseSaysSoInOneLineAndTouchesNothing) {
    test_support::TempFolder folder;
    // The first copy's saves, one of them being written.
    std::ofstream(folder / "settings.json") << "{}";
    // A half-written temporary file stands for a save in progress, so a launch that tidied up
    // leftovers would show in the comparison below.
    std::ofstream(folder / "leaderboard.json.tmp-Q1w2E3") << "{\"boards";
    // This process holds the lock until the test ends, so the launches below find the folder
    // taken.
    const engine::DataFolderLock firstCopy = engine::LocalFileStore().LockDataFolder(folder.path());
    ASSERT_EQ(firstCopy.state(), engine::DataFolderLock::State::Held);
    // The snapshot is taken after the lock, so whatever locking puts into the folder is part of it
    // and does not count as a change.
    const auto before = Contents(folder.path());
    // The windowed launch runs without a display to show its message box on, so nothing waits for a click.
    for (const char* launch : {"--headless --frames 60", "--frames 60"}) {
        Result r = RunPello(std::string(launch) + " --data-dir " + folder.path().string(),
                            "env -u DISPLAY -u WAYLAND_DISPLAY ");
        EXPECT_EQ(r.status, 1) << launch;
        EXPECT_TRUE(r.out.empty()) << launch;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << launch << ": " << r.err;
        EXPECT_NE(r.err.find("in use by another copy"), std::string::npos) << r.err;
        EXPECT_EQ(Contents(folder.path()), before) << launch;
    }
}

TEST(Launch, ABotRunClimbsAndASecondLaunchReadsItsBestBack) {
    test_support::TempFolder folder;
    // The three launches share this folder on purpose, as the later ones must find what the first
    // one saved.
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

    // Only the score is compared: the folder already holds a best by now, so the fields about the
    // best need not repeat.
    Result again = RunPello("--seed 7 --runs 1" + common);
    EXPECT_EQ(nlohmann::json::parse(again.out)["score"], a["score"]) << "the same seed plays the same run";

    // 300 frames are about five seconds of game time with another seed, so the best score reported
    // has to come from the first launch's save.
    Result later = RunPello("--seed 8 --frames 300" + common);
    EXPECT_EQ(nlohmann::json::parse(later.out)["bestScore"], a["score"])
        << "read back from the encrypted store";
}

// A session of any length keeps a summary of a few lines' worth: the last runs and scenes, and counts.
TEST(Launch, ALongSessionSummarisesItsLastRunsAndCountsTheRest) {
    // The limit is taken from the recorder itself, so the test still goes past it by five runs if
    // the constant changes.
    constexpr size_t kKept = RunRecorder::kRecentRuns;
    static_assert(engine::SceneManager::kRecentScenes == kKept, "one run, one scene load");
    test_support::TempFolder folder;
    Result r = RunPello("--no-render --autoplay --seed 7 --fixed-dt 0.016667 --summary --runs " +
                        std::to_string(kKept + 5) + " --data-dir " + folder.path().string());
    ASSERT_EQ(r.status, 0) << r.err;
    auto summary = nlohmann::json::parse(r.out);
    EXPECT_EQ(summary["deaths"].size(), kKept);
    EXPECT_EQ(summary["gameOvers"], kKept + 5);
    EXPECT_EQ(summary["resultShown"], kKept + 5);
    // The logo was the first scene loaded and has dropped out of the kept list, which leaves
    // nothing but play scenes.
    EXPECT_EQ(summary["scenes"], nlohmann::json(std::vector<std::string>(kKept, "PlayScene")));
    // One logo scene plus kKept + 5 play scenes make kKept + 6.
    EXPECT_EQ(summary["scenesActivated"], kKept + 6) << "the logo, then a play scene a run";

    // Two runs fit within the limit, so nothing is dropped: the logo is still listed and the total
    // counts are left out.
    Result shorter = RunPello("--no-render --autoplay --seed 7 --fixed-dt 0.016667 --summary --runs 2" +
                              std::string(" --data-dir ") + folder.path().string());
    auto brief = nlohmann::json::parse(shorter.out);
    EXPECT_EQ(brief["deaths"].size(), 2u);
    EXPECT_EQ(brief["scenes"], nlohmann::json::array({"LogoScene", "PlayScene", "PlayScene"}));
    EXPECT_FALSE(brief.contains("gameOvers")) << "a short session's summary is as it always was";
    EXPECT_FALSE(brief.contains("scenesActivated"));
}

TEST(Launch, TheFrameLogHasALinePerFrameAndTheSummaryItsPercentiles) {
    test_support::TempFolder folder;
    const std::filesystem::path log = folder / "frames.log";
    // The data goes into a folder of its own, apart from the log.
    Result r = RunPello("--headless --no-render --fixed-dt 0.016667 --frames 400 --summary --data-dir " +
                        (folder / "data").string() + " --frame-log " + log.string());
    ASSERT_EQ(r.status, 0) << r.err;
    std::istringstream lines(ReadText(log));
    std::string line;
    ASSERT_TRUE(std::getline(lines, line));
    EXPECT_TRUE(line.starts_with("#")) << line;
    // Frame numbers start at 1, and each line must carry the next one, so a gap, a repeat or a
    // swap fails. After 400 lines the counter stands at 401.
    int64_t expected = 1;
    std::set<std::string> states;
    double slowest = 0;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        int64_t frame = 0;
        std::string state;
        // Any time the log gives is zero or more, so the starting value cannot pass for a reading.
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
    // The log is written with three decimals, so its largest time may differ a little from the
    // summary's; 0.01 ms allows for that.
    EXPECT_NEAR(ms["max"].get<double>(), slowest, 0.01) << "the log and the summary saw the same frames";
}

TEST(Launch, TwoRunsOfASeedDifferOnlyInTheirFrameTimes) {
    auto summaryOf = [](const std::string& extra) {
        // Each call gets a fresh folder, or the best score saved by one run would turn up in the
        // next one's summary.
        test_support::TempFolder folder;
        Result r = RunPello("--headless --autoplay --seed 3 --fixed-dt 0.016667 --frames 900 --summary " +
                            extra + " --data-dir " + folder.path().string());
        EXPECT_EQ(r.status, 0) << r.err;
        auto summary = nlohmann::json::parse(r.out);
        EXPECT_TRUE(summary.contains("frameMs"));
        // Frame times are measured on the real clock and differ from run to run; what remains must
        // match character for character.
        summary.erase("frameMs");
        return summary.dump();
    };
    const std::string drawn = summaryOf("");
    EXPECT_EQ(summaryOf(""), drawn);
    EXPECT_EQ(summaryOf("--no-render"), drawn) << "drawing changes nothing of the play";
}

TEST(Launch, ARecordedBotSessionReplaysToTheSameRunsAndAReplayWithATapMovedExitsThree) {
    test_support::TempFolder folder;
    const std::string file = (folder / "runs.replay").string();
    Result played =
        RunPello("--no-render --autoplay --seed 8 --fixed-dt 0.016667 --runs 2 --summary --data-dir " +
                 (folder / "played").string() + " --record " + file);
    ASSERT_EQ(played.status, 0) << played.err;
    // The replay gets no --autoplay, --seed or --fixed-dt: the file brings the inputs, the seed
    // and the step of each run, and giving them as well is refused.
    Result replayed =
        RunPello("--replay " + file + " --no-render --summary --data-dir " + (folder / "replayed").string());
    ASSERT_EQ(replayed.status, 0) << replayed.err;
    const auto a = nlohmann::json::parse(played.out), b = nlohmann::json::parse(replayed.out);
    // The frame times and the replay entry differ by nature, so only the fields that describe the
    // play are compared.
    for (const char* key : {"score", "landings", "deaths", "playState"}) EXPECT_EQ(a[key], b[key]) << key;
    EXPECT_EQ(b["replay"]["ok"], true);
    EXPECT_EQ(b["replay"]["runs"], 2);
    EXPECT_FALSE(a.contains("replay")) << "only a replay's summary says how it went";

    // One tap of the second run a frame later: the run goes otherwise, and the replay says so.
    std::string error;
    auto runs = replay::Decode(engine::ReadFile(file).value(), error);
    ASSERT_TRUE(runs) << error;
    auto& events = runs->back().events;
    // The search starts halfway through the events, so the run first goes as recorded and then
    // parts from it at this jump.
    auto tap = std::find_if(events.begin() + long(events.size() / 2), events.end(),
                            [](const replay::Event& e) { return e.input == replay::Input::Jump; });
    ASSERT_NE(tap, events.end());
    ++tap->frame;
    const std::string edited = (folder / "edited.replay").string();
    // Encode writes a matching checksum for the changed events, so the file is accepted and the
    // difference shows only when it is played.
    ASSERT_TRUE(engine::WriteFileAtomically(edited, replay::Encode(*runs)));
    Result refused =
        RunPello("--replay " + edited + " --no-render --data-dir " + (folder / "edited").string());
    // Status 3 means the file was played but went otherwise; a file that cannot be played at all
    // gives 2, as the next test shows.
    EXPECT_EQ(refused.status, 3);
    EXPECT_EQ(std::count(refused.err.begin(), refused.err.end(), '\n'), 1) << refused.err;
    EXPECT_NE(refused.err.find("run 2:"), std::string::npos) << refused.err;
    EXPECT_NE(refused.err.find("edited.replay"), std::string::npos) << refused.err;
}

TEST(Launch, AReplayThatCannotBePlayedIsRefusedWithOneLine) {
    test_support::TempFolder folder;
    // A well-formed file with one run and no events, so that after the edits below only its
    // version is wrong.
    std::vector<uint8_t> otherVersion = replay::Encode(std::vector<replay::Replay>(
        1, replay::Replay{{1, 0, 1.0 / 60, 0, 640, 1136}, {}, {0, 0, replay::Death::None, 1, 0}}));
    otherVersion[4] = replay::kVersion + 1;
    // The last four bytes hold the checksum of those before them, lowest byte first. It is renewed
    // after the version byte has changed, or the file would count as damaged instead of as another
    // version.
    const uint32_t crc = engine::Crc32(std::span(otherVersion).first(otherVersion.size() - 4));
    for (int i = 0; i < 4; ++i) otherVersion[otherVersion.size() - 4 + size_t(i)] = uint8_t(crc >> (8 * i));
    std::vector<uint8_t> damaged = replay::Encode(std::vector<replay::Replay>{});
    // One bit is flipped and the checksum left as it was, so the two no longer agree.
    damaged[5] ^= 1;
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* says;
    } cases[] = {
        {"other.replay", otherVersion, "version 2"},
        {"damaged.replay", damaged, "damaged"},
        {"empty.replay", replay::Encode(std::vector<replay::Replay>{}), "holds no runs"},
        {"picture.png", {0x89, 'P', 'N', 'G'}, "not a replay"},
    };
    for (const auto& c : cases) {
        const auto file = folder / c.name;
        ASSERT_TRUE(engine::WriteFileAtomically(file, c.bytes));
        Result r =
            RunPello("--replay " + file.string() + " --no-render --data-dir " + (folder / "data").string());
        EXPECT_EQ(r.status, 2) << c.name;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    }
    Result missing = RunPello("--replay " + (folder / "missing.replay").string() + " --no-render");
    EXPECT_EQ(missing.status, 2);
    // The system's own reason is passed on, so a mistyped path reads differently from a file that
    // is no replay.
    EXPECT_NE(missing.err.find("No such file"), std::string::npos) << missing.err;
}
