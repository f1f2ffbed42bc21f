/*
 * Plays recorded runs again through replay::Verify and compares the outcome with the ending stored
 * in each recording. The golden files are read in name order and decoded, then used as they are,
 * when they must pass and match the listed hashes, or as copies with one change, when they must be
 * refused. The status tells the refusals apart: Invalid for a run that ProblemWith objects to,
 * Differs for a forged one, TooLong and OutOfTime for the limits. Further tests repeat the check
 * in sequence and on parallel threads, so one check must not affect another.
 */
#include "replay/replay_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <thread>

#include "platform/storage/data_folder.h"

namespace {

// The bot's runs of tests/replay/golden, each file recorded by `pello --no-render --autoplay --seed S
// --fixed-dt T --runs N --record FILE`, and in endings.txt the hash of their endings that `pello --replay
// FILE --no-render --summary` prints (its "replay" key), on this build and the browser's alike. A change of
// play makes them end otherwise: bump replay::kVersion, record them anew, check that they still play as
// intended and write the hashes this test prints into endings.txt.
const std::filesystem::path kGolden = std::filesystem::path(PELLO_SOURCE_DIR) / "tests/replay/golden";

// Reads pairs of file name and hash split by white space, so a name may hold no space. A missing
// list gives an empty map, which the comparison of counts in the golden test then reports.
std::map<std::string, std::string> GoldenHashes() {
    std::map<std::string, std::string> hashes;
    std::ifstream in(kGolden / "endings.txt");
    for (std::string file, hash; in >> file >> hash;) hashes[file] = hash;
    return hashes;
}

std::vector<std::filesystem::path> GoldenFiles() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(kGolden))
        if (entry.path().extension() == ".replay") files.push_back(entry.path());
    // directory_iterator promises no order; sorting makes GoldenRun take the same file on every
    // machine.
    std::sort(files.begin(), files.end());
    return files;
}

// A file that cannot be read or decoded records a failure and gives an empty list. It is an EXPECT
// because gtest's ASSERT cannot be used in a function that returns a value.
std::vector<replay::Replay> Runs(const std::filesystem::path& file) {
    const auto bytes = engine::ReadFile(file);
    std::string error;
    auto runs = bytes ? replay::Decode(*bytes, error) : std::nullopt;
    EXPECT_TRUE(runs) << file << ": " << error;
    return runs.value_or(std::vector<replay::Replay>{});
}

// A run long enough to have taps to move; the golden set's first.
replay::Replay GoldenRun() {
    const auto runs = Runs(GoldenFiles().front());
    return runs.empty() ? replay::Replay{} : runs.front();
}

// Gives the index in events of a jump counted from 0, so n = 10 is the eleventh. The && lets seen
// grow at jumps only. Too few jumps record a failure and give 0.
size_t JumpNumber(const replay::Replay& run, size_t n) {
    size_t seen = 0;
    for (size_t i = 0; i < run.events.size(); ++i)
        if (run.events[i].input == replay::Input::Jump && seen++ == n) return i;
    ADD_FAILURE() << "the run has no jump " << n;
    return 0;
}

}  // namespace

TEST(ReplayCheck, TheGoldenRunsPlayToTheirEndingsBitForBit) {
    const auto files = GoldenFiles();
    const auto hashes = GoldenHashes();
    ASSERT_GE(files.size(), 3u);
    // Catches a line in endings.txt whose recording is gone, which the loop over the files would
    // miss.
    EXPECT_EQ(hashes.size(), files.size());
    for (const auto& file : files) {
        const auto runs = Runs(file);
        ASSERT_FALSE(runs.empty()) << file;
        std::vector<replay::Ending> endings;
        for (const replay::Replay& run : runs) {
            const replay::Outcome outcome = replay::Verify(run);
            EXPECT_TRUE(outcome.ok) << file << ": " << outcome.error;
            EXPECT_EQ(outcome.ending, run.ending) << file;
            endings.push_back(outcome.ending);
        }
        // Sixteen hex digits, padded with zeros, and the terminator take 17 bytes. The comparison
        // is of text, so the list must hold the same lower-case, padded form.
        char printed[32];
        std::snprintf(printed, sizeof printed, "%016llx",
                      static_cast<unsigned long long>(replay::EndingsHash(endings)));
        const auto listed = hashes.find(file.filename().string());
        EXPECT_TRUE(listed != hashes.end() && listed->second == printed)
            << file.filename().string() << " " << printed;
    }
}

TEST(ReplayCheck, AForgedRunIsRefused) {
    const replay::Replay golden = GoldenRun();
    ASSERT_GT(golden.events.size(), 20u);
    struct Case {
        const char* what;
        std::function<void(replay::Replay&)> forge;
    };
    // Each case changes one thing: the first three alter the taps and keep the recorded ending,
    // the next four alter the ending and keep the taps, the last alters the start. The death case
    // needs a golden run that did not end in FellBelow, or it would change nothing.
    const Case cases[] = {
        {"a tap moved a frame later", [](replay::Replay& r) { ++r.events[JumpNumber(r, 10)].frame; }},
        {"a tap moved a frame earlier", [](replay::Replay& r) { --r.events[JumpNumber(r, 10)].frame; }},
        {"a tap left out",
         [](replay::Replay& r) { r.events.erase(r.events.begin() + long(JumpNumber(r, 10))); }},
        {"the score raised", [](replay::Replay& r) { ++r.ending.score; }},
        {"the landings raised", [](replay::Replay& r) { ++r.ending.landings; }},
        {"another death", [](replay::Replay& r) { r.ending.death = replay::Death::FellBelow; }},
        {"the game over later", [](replay::Replay& r) { r.ending.frames += 30; }},
        {"another start", [](replay::Replay& r) { ++r.start.drawn; }},
    };
    for (const Case& c : cases) {
        replay::Replay forged = golden;
        c.forge(forged);
        const replay::Outcome outcome = replay::Verify(forged);
        EXPECT_FALSE(outcome.ok) << c.what;
        // Differs rather than Invalid: these forgeries must count as well-formed runs and be
        // caught by how they end.
        EXPECT_EQ(outcome.status, replay::Outcome::Status::Differs) << c.what;
        EXPECT_FALSE(outcome.error.empty()) << c.what;
        EXPECT_EQ(outcome.error.find('\n'), std::string::npos) << c.what;
    }
}

TEST(ReplayCheck, ChecksFollowOneAnotherInOneProcessAlike) {
    const replay::Replay run = GoldenRun();
    const replay::Outcome first = replay::Verify(run);
    const replay::Outcome second = replay::Verify(run);
    EXPECT_TRUE(first.ok && second.ok) << first.error << second.error;
    EXPECT_EQ(first.ending, second.ending);
}

TEST(ReplayCheck, ARunTheGameCouldNotHaveRecordedIsRefusedUnplayed) {
    const replay::Replay golden = GoldenRun();
    const std::function<void(replay::Replay&)> makeInvalid[] = {
        [](replay::Replay& r) { r.start.width = 0; },
        [](replay::Replay& r) { r.start.frameSeconds = 0; },
        [](replay::Replay& r) { std::swap(r.events[3], r.events[9]); },
        [](replay::Replay& r) {
            // An input one frame past the recorded end.
            r.events.push_back({r.ending.frames + 1, replay::Input::Jump});
        },
        [](replay::Replay& r) { r.ending.score = -1; },
    };
    for (const auto& make : makeInvalid) {
        replay::Replay run = golden;
        make(run);
        const replay::Outcome outcome = replay::Verify(run);
        EXPECT_EQ(outcome.status, replay::Outcome::Status::Invalid) << outcome.error;
        EXPECT_FALSE(replay::ProblemWith(run).empty());
    }
    // The untouched run has no problem, so each refusal above comes from the one change made to
    // the copy.
    EXPECT_EQ(replay::ProblemWith(golden), "");
}

TEST(ReplayCheck, ChecksRunOnSeveralThreadsAtOnce) {
    std::vector<replay::Replay> runs;
    for (const auto& file : GoldenFiles())
        for (const replay::Replay& run : Runs(file)) runs.push_back(run);
    // Sized before the threads start, so that each writes its own element and the vector never
    // reallocates under them. The index is captured by value because the loop goes on changing it.
    std::vector<replay::Outcome> outcomes(runs.size());
    std::vector<std::thread> threads;
    for (size_t i = 0; i < runs.size(); ++i)
        threads.emplace_back([&, i] { outcomes[i] = replay::Verify(runs[i]); });
    for (std::thread& t : threads) t.join();
    for (size_t i = 0; i < runs.size(); ++i) {
        EXPECT_TRUE(outcomes[i].ok) << i << ": " << outcomes[i].error;
        EXPECT_EQ(outcomes[i].ending, runs[i].ending) << i;
    }
}

TEST(ReplayCheck, TheLimitsStopARunThatIsTooLongOrTooSlow) {
    const replay::Replay run = GoldenRun();
    // The limit is inclusive: a run of 1800 frames is refused at a limit of 1799, and the last
    // check of this test lets it pass at 1800.
    const replay::Outcome tooLong = replay::Verify(run, {.maxFrames = run.ending.frames - 1});
    EXPECT_EQ(tooLong.status, replay::Outcome::Status::TooLong);
    EXPECT_FALSE(tooLong.ok);
    const replay::Outcome outOfTime = replay::Verify(run, {.cpuSeconds = 0});
    EXPECT_EQ(outOfTime.status, replay::Outcome::Status::OutOfTime);
    EXPECT_FALSE(outOfTime.ok);
    EXPECT_TRUE(replay::Verify(run, {.maxFrames = run.ending.frames}).ok);
}
