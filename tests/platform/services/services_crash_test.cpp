// The game-services files and the analytics log, written by a process killed at random moments.
// tools/crash_test.sh runs these with many more kills.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "platform/services/analytics.h"
#include "platform/services/game_services_records.h"
#include "support/kill_loop.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;
using engine::Analytics;
using engine::GameServicesRecords;
using engine::SavedFileState;

namespace {

constexpr const char* kBoard = "board";

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string, which ReadEventNumbers accepts as a log without events.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The exact bytes expected for event n, newline included. Both the check of a cut tail and the
// last check of the analytics test compare with this text, so key order and spacing must match
// what the log writes.
std::string EventLine(int64_t n) {
    return "{\"name\":\"e\",\"param\":\"n\",\"value\":\"" + std::to_string(n) + "\"}\n";
}

// The numbers of the whole event lines of the log, in order; false when a line is not one we write or
// anything but a cut copy of the next line follows the last newline.
bool ReadEventNumbers(const std::string& log, std::vector<int64_t>& numbers) {
    size_t start = 0;
    for (size_t end; (end = log.find('\n', start)) != std::string::npos; start = end + 1) {
        // The last argument turns parse exceptions off: bad text gives a discarded value, which is
        // not an object and so ends in the false return below.
        const nlohmann::json event = nlohmann::json::parse(log.substr(start, end - start), nullptr, false);
        if (!event.is_object() || event.value("name", "") != "e") return false;
        numbers.push_back(std::stoll(event.value("value", "0")));
    }
    const std::string tail = log.substr(start);
    const int64_t next = numbers.empty() ? 1 : numbers.back() + 1;
    return tail.empty() || EventLine(next).starts_with(tail);
}

}  // namespace

TEST(GameServicesCrashTest, AKilledWriterLeavesEachFileAtTheLastSaveOrTheNext) {
    test_support::TempFolder temp;
    // Sets both files to save n.
    const auto save = [](GameServicesRecords& records, int64_t n) {
        // The first save creates the board here; later ones find it loaded from the file.
        engine::LeaderboardRecord& board = records.boards()[kBoard];
        board.best = n;
        board.recent.insert(board.recent.begin(), n);
        // The newest score is at the front, so shrinking drops the oldest. The minimum keeps a
        // short list from being filled up with zeros.
        board.recent.resize(std::min(board.recent.size(), GameServicesRecords::kRecentScores));
        records.SaveBoards();
        // The first value cycles through 0 to 100 (save 205 gives 3), while the steps carry the
        // full save number that is checked after the kill.
        records.achievements()["climber"] = {double(n % 101), n};
        records.SaveAchievements();
        return records.Flush();
    };
    {
        // Save 0 puts both files in place before any kill, so even a writer killed at once leaves
        // something to load.
        GameServicesRecords records(temp.path());
        ASSERT_TRUE(save(records, 0));
    }
    test_support::KillLoop loop;
    const int kills = test_support::CrashKills();
    int64_t onDisk = 0;
    int lost = 0;
    for (int round = 0; round < kills; ++round) {
        const int64_t first = onDisk + 1;
        // The writer loops without end and stops only by being killed. It reports n after Flush
        // has returned true, so a reported save must be found on disk.
        const std::optional<int64_t> reported = loop.RunAndKill([&](const auto& report) {
            GameServicesRecords records(temp.path());
            for (int64_t n = first;; ++n)
                if (save(records, n)) report(n);
        });
        // No report means the writer died before it finished a save, so the state found in the
        // round before still counts as the last completed one.
        const int64_t completed = reported.value_or(onDisk);
        const GameServicesRecords found(temp.path());
        const auto board = found.boards().find(kBoard);
        const auto achievement = found.achievements().find("climber");
        // The order matters: the iterators are compared with end() before the last condition looks
        // into the board. That condition ties two parts of one save together, as the front score
        // and the best are both n.
        const bool whole = found.boardsState() == SavedFileState::Loaded &&
                           found.achievementsState() == SavedFileState::Loaded &&
                           board != found.boards().end() && achievement != found.achievements().end() &&
                           board->second.recent.front() == board->second.best;
        // The kill can land after save n + 1 reached the disk but before it was reported. With 7
        // reported, 7 and 8 both pass, while 6 would be a lost save.
        const auto fits = [&](int64_t n) { return n == completed || n == completed + 1; };
        if (!whole || !fits(board->second.best) || !fits(achievement->second.steps)) {
            ++lost;
            ADD_FAILURE() << "round " << round << ": the last completed save was " << completed;
            continue;
        }
        // The files are written one after the other, so the kill may leave the board at 8 and the
        // achievement at 7. Going on from 7 keeps both within "7 or 8" if the next writer dies
        // before its first report; going on from 8 would count the achievement as lost.
        onDisk = std::min(board->second.best, achievement->second.steps);
    }
    std::printf("leaderboard and achievements: %d kills, %d lost saves (seed %u)\n", kills, lost,
                loop.seed());
    EXPECT_EQ(lost, 0) << "seed " << loop.seed();
}

TEST(AnalyticsCrashTest, AKilledWriterLeavesAtMostACutLastLineThatTheNextOpenDrops) {
    test_support::TempFolder temp;
    const fs::path file = temp / "analytics.jsonl";
    test_support::KillLoop loop;
    const int kills = test_support::CrashKills();
    int64_t onDisk = 0;
    int lost = 0;
    for (int round = 0; round < kills; ++round) {
        const int64_t first = onDisk + 1;
        const std::optional<int64_t> reported = loop.RunAndKill([&](const auto& report) {
            Analytics log(temp.path());
            log.SetAnalyticsCollectionEnabled(true);
            for (int64_t n = first;; ++n) {
                log.LogEvent("e", "n", std::to_string(n));
                log.WaitIdle();
                // The counter belongs to this Analytics object and starts again each round, so it
                // is compared with the events of this round: first 5 and n 7 need 3 written. An
                // event that was not written is not reported.
                if (log.eventsWritten() == uint64_t(n - first + 1)) report(n);
            }
        });
        const int64_t completed = reported.value_or(onDisk);
        std::vector<int64_t> numbers;
        const bool whole = ReadEventNumbers(ReadText(file), numbers);
        // A log without a whole line counts as event 0, which matches the starting value of
        // onDisk.
        const int64_t last = numbers.empty() ? 0 : numbers.back();
        if (!whole || (last != completed && last != completed + 1)) {
            ++lost;
            ADD_FAILURE() << "round " << round << ": the last completed event was " << completed
                          << ", the log ends at " << last << (whole ? "" : " with a line we did not write");
        }
        // Taken even after a failure, so the next round continues from what the log really holds
        // and one loss is not counted again.
        onDisk = last;
    }

    // The next open drops a cut last line; what is left is every event once, in order, on lines of their own.
    {
        // The end of this block destroys the log, and the checks below rely on the event being in
        // the file by then.
        Analytics log(temp.path());
        log.SetAnalyticsCollectionEnabled(true);
        log.LogEvent("e", "n", std::to_string(onDisk + 1));
    }
    std::vector<int64_t> numbers;
    EXPECT_TRUE(ReadEventNumbers(ReadText(file), numbers));
    for (size_t i = 0; i < numbers.size(); ++i) EXPECT_EQ(numbers[i], int64_t(i + 1)) << "line " << i;
    // ReadEventNumbers would also accept a cut last line, so this asks for the whole line with its
    // newline.
    EXPECT_TRUE(ReadText(file).ends_with(EventLine(onDisk + 1)));

    std::printf("analytics log: %d kills, %d lost events (seed %u)\n", kills, lost, loop.seed());
    EXPECT_EQ(lost, 0) << "seed " << loop.seed();
}
