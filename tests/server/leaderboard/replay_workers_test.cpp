// The server's replayer, as the server runs it: worker processes of the server's own program, each playing
// a run with the game's simulation.
#include "server/leaderboard/replay_workers.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "platform/core/crc32.h"
#include "server/leaderboard/recorded_run.h"

namespace leaderboard {
namespace {

class ReplayWorkersTest : public testing::Test {
protected:
    // Recording plays a whole game, so it is done once for the suite and the bytes are shared. A
    // failed recording leaves them empty, and SetUp then fails each test before its body runs.
    static void SetUpTestSuite() { s_run = RecordBotRun(7); }
    void SetUp() override { ASSERT_FALSE(s_run.empty()) << "the game did not record its run"; }

    // The limits go both into the worker's command line and to the object that runs the workers,
    // so the two sides agree.
    static ReplayWorkers Workers(ReplayLimits limits = {}, int count = 1) {
        return ReplayWorkers(ReplayWorkerCommand(LEADERBOARD_SERVER_BINARY, limits), count, limits);
    }

    static inline std::string s_run;
};

/// The file with its version set to `version` and its checksum made good again.
std::string OfVersion(std::string file, uint8_t version) {
    // Byte 4 holds the version and the last four bytes the checksum of everything before them.
    // With the checksum recomputed, only the version is left as a reason to refuse the file.
    file[4] = char(version);
    file.resize(file.size() - 4);
    const uint32_t crc = engine::Crc32(std::span(reinterpret_cast<const uint8_t*>(file.data()), file.size()));
    // The lowest byte goes first: 0x11223344 is appended as 44 33 22 11.
    for (int i = 0; i < 4; ++i) file += char(uint8_t(crc >> (8 * i)));
    return file;
}

TEST_F(ReplayWorkersTest, ATrueRunStandsAndAnEditedOneIsRefused) {
    const replay::Replay run = DecodeRun(s_run);
    ASSERT_GT(run.ending.score, 0);
    // Encoding the changed copy again gives a well-formed file, so the lie can only be found by
    // playing the run.
    auto edited = [&](const std::function<void(replay::Replay&)>& edit) {
        replay::Replay copy = run;
        edit(copy);
        return EncodeRun(copy);
    };
    struct Case {
        const char* what;
        std::string replay;
        Verdict::Kind kind;
    };
    // False means the file was readable but its run does not play out as claimed; Unreadable means
    // it did not decode to exactly one run of this version. The damaged byte has one bit flipped
    // and its checksum left as it was.
    const Case cases[] = {
        {"as recorded", s_run, Verdict::Kind::True},
        {"one tap moved", EncodeRun(TapMoved(run)), Verdict::Kind::False},
        {"the score raised", edited([](replay::Replay& r) { ++r.ending.score; }), Verdict::Kind::False},
        {"the landings raised", edited([](replay::Replay& r) { ++r.ending.landings; }), Verdict::Kind::False},
        {"a tap added", edited([](replay::Replay& r) { r.events.push_back({r.ending.frames - 1}); }),
         Verdict::Kind::False},
        {"a byte damaged", s_run.substr(0, 10) + char(s_run[10] ^ 1) + s_run.substr(11),
         Verdict::Kind::Unreadable},
        {"another version", OfVersion(s_run, replay::kVersion + 1), Verdict::Kind::Unreadable},
        {"two runs", EncodeRuns(std::vector{run, run}), Verdict::Kind::Unreadable},
        {"no bytes", "", Verdict::Kind::Unreadable},
    };
    // One worker takes all the cases in turn, so it also has to keep answering after bad files.
    ReplayWorkers workers = Workers();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Verdict verdict = workers.Judge(c.replay);
        EXPECT_EQ(verdict.kind, c.kind) << verdict.why;
        if (c.kind == Verdict::Kind::True) {
            EXPECT_EQ(verdict.score, run.ending.score);
        } else {
            EXPECT_FALSE(verdict.why.empty());
        }
    }
}

TEST_F(ReplayWorkersTest, ARunTooLongIsRefusedUnplayedAndOneTooCostlyIsStopped) {
    struct Case {
        ReplayLimits limits;
        Verdict::Kind kind;
    };
    // The run lasts a minute and a half of game time, and its replay some milliseconds of processor time.
    for (const Case& c : {Case{{.maxRunSeconds = 60, .cpuSeconds = 5}, Verdict::Kind::TooLong},
                          Case{{.maxRunSeconds = 1800, .cpuSeconds = 0.001}, Verdict::Kind::OutOfTime}}) {
        // The first limit is below the run's length, so it is refused by its length alone. The
        // second allows the length but gives only a millisecond of processor time.
        ReplayWorkers workers = Workers(c.limits);
        EXPECT_EQ(workers.Judge(s_run).kind, c.kind);
    }
}

TEST_F(ReplayWorkersTest, WorkersJudgeSideBySide) {
    // Six callers for three workers, so Judge has to cope with more simultaneous calls than it has
    // processes.
    ReplayWorkers workers = Workers({}, 3);
    std::vector<std::thread> threads;
    threads.reserve(6);
    std::atomic<int> judgedTrue{0};
    for (int i = 0; i < 6; ++i)
        threads.emplace_back([&] { judgedTrue += workers.Judge(s_run).kind == Verdict::Kind::True; });
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(judgedTrue, 6);
}

TEST_F(ReplayWorkersTest, AWorkerThatDiesGivesNoScore) {
    // A worker that ends at once, or reads a replay and dies of it.
    for (const std::vector<std::string>& command :
         {std::vector<std::string>{"/bin/true"}, {"/bin/sh", "-c", "head -c 4 <&3 >/dev/null; kill -9 $$"}}) {
        SCOPED_TRACE(command.back());
        // The first command exits without reading anything. The second takes four bytes from
        // descriptor 3, where a worker receives its replay, and then kills its own shell.
        ReplayWorkers workers(command, 1, {});
        const Verdict verdict = workers.Judge(s_run);
        // The exact kind is left open; what matters is that no score is granted and a reason is
        // given.
        EXPECT_NE(verdict.kind, Verdict::Kind::True);
        EXPECT_FALSE(verdict.why.empty());
    }
}

}  // namespace
}  // namespace leaderboard
