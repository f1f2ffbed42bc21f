/*
 * Checks the log that analytics events are written to, one JSON object to a line, in
 * analytics.jsonl. Events pass from LogEvent to a writer, are held back while collection is off
 * and are written once it is on, so a test waits with WaitIdle, or ends the analytics, before it
 * reads the file. Several tests cover what may go wrong with the file: a missing folder, a cut
 * last line, foreign contents, a link or folder in its place and a full disk.
 */
#include "platform/services/analytics.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

#include "support/disk_failures.h"
#include "support/temp_folder.h"

using namespace engine;
using test_support::TempFolder;

namespace {

// A missing file reads as an empty string, not as an error.
std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteText(const std::filesystem::path& file, const std::string& text) {
    // The temporary stream is closed at the end of the statement, so the text is in the file
    // before the next line runs; binary keeps the bytes as given.
    std::ofstream(file, std::ios::binary) << text;
}

struct AnalyticsTest : ::testing::Test {
    // Declared first, so it is destroyed last, after the analytics have finished with the folder.
    TempFolder folder;
    std::unique_ptr<Analytics> analytics = std::make_unique<Analytics>(folder.path());
};

}  // namespace

TEST_F(AnalyticsTest, EachEventIsOneExactJsonLine) {
    analytics->SetAnalyticsCollectionEnabled(true);
    analytics->LogEvent("result", "result_bt_share", "button_click");
    analytics->LogEvent("our_games", "ourgames_pello", "button_click");
    analytics->LogEvent("home");
    // Quote and newline are escaped, so the event stays on one line; the byte 0xff is not valid
    // UTF-8 and is replaced by U+FFFD, the bytes EF BF BD.
    analytics->LogEvent("quote\"d", "new\nline", "bad\xff");
    analytics->WaitIdle();
    EXPECT_EQ(ReadText(folder / "analytics.jsonl"),
              "{\"name\":\"result\",\"param\":\"result_bt_share\",\"value\":\"button_click\"}\n"
              "{\"name\":\"our_games\",\"param\":\"ourgames_pello\",\"value\":\"button_click\"}\n"
              "{\"name\":\"home\"}\n"
              "{\"name\":\"quote\\\"d\",\"param\":\"new\\nline\",\"value\":\"bad\xEF\xBF\xBD\"}\n");
    EXPECT_EQ(analytics->eventsLogged(), 4u);
    EXPECT_EQ(analytics->eventsWritten(), 4u);
}

TEST_F(AnalyticsTest, EventsLoggedBeforeTheCheckAreWrittenOnceCollectionIsOn) {
    analytics->LogEvent("early");
    // Atomic, because the callback may run on another thread; -1 means it has not run yet.
    std::atomic<int> status{-1};
    analytics->CheckAndFixDependenciesAsync([&](DependencyStatus s) {
        status = int(s);
        // Collection is switched on from inside the callback, and WaitIdle below covers the write
        // of the held event too.
        if (s == DependencyStatus::Available) analytics->SetAnalyticsCollectionEnabled(true);
    });
    analytics->WaitIdle();
    EXPECT_EQ(status, int(DependencyStatus::Available));
    EXPECT_TRUE(analytics->isCollectionEnabled());
    EXPECT_EQ(ReadText(folder / "analytics.jsonl"), "{\"name\":\"early\"}\n");
}

TEST_F(AnalyticsTest, TheCheckMakesAMissingFolderAndFailsWhereNoneCanBeMade) {
    {
        Analytics nested(folder / "a" / "b");
        std::atomic<int> status{-1};
        nested.CheckAndFixDependenciesAsync([&](DependencyStatus s) { status = int(s); });
        nested.WaitIdle();
        EXPECT_EQ(status, int(DependencyStatus::Available));
        EXPECT_TRUE(std::filesystem::is_directory(folder / "a" / "b"));
    }
    std::ofstream(folder / "plain-file") << "x";
    // A path below a plain file can't be made into a folder, so the check has to report it as
    // unavailable.
    Analytics blocked(folder / "plain-file" / "inside");
    std::atomic<int> status{-1};
    blocked.CheckAndFixDependenciesAsync([&](DependencyStatus s) { status = int(s); });
    blocked.WaitIdle();
    EXPECT_EQ(status, int(DependencyStatus::UnavailableOther));
}

TEST_F(AnalyticsTest, TheWriterFinishesTheFileWhenTheAnalyticsEnd) {
    analytics->SetAnalyticsCollectionEnabled(true);
    for (int i = 0; i < 500; ++i) analytics->LogEvent("e", "i", std::to_string(i));
    // No WaitIdle before this: the destructor itself has to write out what is still queued.
    analytics.reset();
    std::ifstream in(folder / "analytics.jsonl");
    std::string line;
    int lines = 0;
    while (std::getline(in, line)) {
        // Each line must carry its own number, so a lost, doubled or swapped event fails the test.
        EXPECT_EQ(line, "{\"name\":\"e\",\"param\":\"i\",\"value\":\"" + std::to_string(lines) + "\"}");
        ++lines;
    }
    EXPECT_EQ(lines, 500);
}

TEST_F(AnalyticsTest, EventsHeldWhileCollectionIsOffAreCapped) {
    for (size_t i = 0; i < Analytics::kMaxHeldEvents + 3; ++i) analytics->LogEvent("held");
    analytics->SetAnalyticsCollectionEnabled(true);
    analytics->WaitIdle();
    EXPECT_EQ(analytics->eventsWritten(), Analytics::kMaxHeldEvents);
    EXPECT_EQ(analytics->eventsDropped(), 3u);
}

TEST_F(AnalyticsTest, NoCallbackRunsAfterTheyAreCancelled) {
    std::atomic<bool> cancelled{false};
    std::atomic<bool> ranAfterCancel{false};
    for (int i = 0; i < 20; ++i)
        analytics->CheckAndFixDependenciesAsync([&](DependencyStatus) {
            if (cancelled) ranAfterCancel = true;
        });
    analytics->CancelDependencyCallbacks();
    // Set only after the cancel has returned, so a callback that sees it true ran too late.
    cancelled = true;
    analytics->WaitIdle();
    EXPECT_FALSE(ranAfterCancel);
}

TEST_F(AnalyticsTest, ALineCutByAKilledWriteIsDroppedByTheNextOpen) {
    const std::string a = "{\"name\":\"a\"}\n";
    const std::string next = "{\"name\":\"next\"}\n";
    // The first text is the file as found, the second the file once one event is added. Whatever
    // follows the last newline is dropped: a whole line and a cut one leave the whole line, and a
    // cut line alone leaves nothing.
    struct Case {
        std::string before, after;
    } cases[] = {
        {"", next},
        {a, a + next},
        {a + "{\"name\":\"b", a + next},
        {"{\"name\":\"b", next},
        {a + a + "{", a + a + next},
    };
    for (const Case& c : cases) {
        TempFolder temp;
        WriteText(temp / "analytics.jsonl", c.before);
        Analytics log(temp.path());
        log.SetAnalyticsCollectionEnabled(true);
        log.LogEvent("next");
        log.WaitIdle();
        EXPECT_EQ(ReadText(temp / "analytics.jsonl"), c.after) << c.before;
        EXPECT_EQ(log.eventsWritten(), 1u);
        EXPECT_EQ(log.logState(), SavedFileState::Loaded);
    }
}

TEST_F(AnalyticsTest, AFileWithLinesLongerThanAnyEventIsSetAside) {
    // The second line is one byte over the limit and has no newline. It is not taken for a cut
    // line: the whole file is moved aside byte for byte and a new log is begun.
    const std::string foreign = "{}\n" + std::string(Analytics::kMaxLineBytes + 1, 'x');
    WriteText(folder / "analytics.jsonl", foreign);
    analytics->SetAnalyticsCollectionEnabled(true);
    analytics->LogEvent("home");
    analytics->WaitIdle();
    EXPECT_EQ(ReadText(folder / "analytics.jsonl.corrupt-1"), foreign);
    EXPECT_EQ(ReadText(folder / "analytics.jsonl"), "{\"name\":\"home\"}\n");
    EXPECT_EQ(analytics->logState(), SavedFileState::SetAside);
}

TEST_F(AnalyticsTest, AnEventLongerThanAnyLineIsDropped) {
    analytics->SetAnalyticsCollectionEnabled(true);
    // The value alone fills the limit, so the JSON around it takes the line over.
    analytics->LogEvent("long", "p", std::string(Analytics::kMaxLineBytes, 'v'));
    analytics->LogEvent("short");
    analytics->WaitIdle();
    EXPECT_EQ(ReadText(folder / "analytics.jsonl"), "{\"name\":\"short\"}\n");
    EXPECT_EQ(analytics->eventsDropped(), 1u);
}

TEST_F(AnalyticsTest, NoLinkOrFolderInTheFilesPlaceIsWrittenThrough) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path& file, const std::filesystem::path& target)> make;
    } cases[] = {
        {"a link to a file",
         [](const auto& file, const auto& target) {
             WriteText(target, "theirs\n");
             std::filesystem::create_symlink(target, file);
         }},
        {"a link to nothing yet",
         [](const auto& file, const auto& target) { std::filesystem::create_symlink(target, file); }},
        {"a folder", [](const auto& file, const auto&) { std::filesystem::create_directory(file); }},
    };
    for (const Case& c : cases) {
        TempFolder temp;
        const std::filesystem::path file = temp / "analytics.jsonl", target = temp / "target";
        c.make(file, target);
        // True for the link to a file only; the dangling link must not bring its target into
        // being, and the folder row has no target.
        const bool targetExisted = std::filesystem::exists(target);
        Analytics log(temp.path());
        std::atomic<int> status{-1};
        log.CheckAndFixDependenciesAsync([&](DependencyStatus s) { status = int(s); });
        log.SetAnalyticsCollectionEnabled(true);
        log.LogEvent("home");
        log.WaitIdle();
        EXPECT_NE(status, int(DependencyStatus::Available)) << c.name;
        EXPECT_EQ(log.eventsWritten(), 0u) << c.name;
        EXPECT_EQ(log.eventsDropped(), 1u) << c.name;
        EXPECT_EQ(log.writeFailures(), 2) << "the check's and the write's, as failed saves: " << c.name;
        EXPECT_EQ(log.saveFailure(), engine::SaveFailure::Other) << c.name;
        EXPECT_EQ(log.logState(), SavedFileState::Unreadable) << c.name;
        EXPECT_EQ(std::filesystem::exists(target), targetExisted) << c.name;
        if (targetExisted) {
            EXPECT_EQ(ReadText(target), "theirs\n") << c.name;
        }
    }
}

TEST_F(AnalyticsTest, AFullDiskLosesWholeEventsAndCountsThem) {
    analytics->SetAnalyticsCollectionEnabled(true);
    analytics->LogEvent("before");
    analytics->WaitIdle();
    EXPECT_EQ(analytics->saveFailure(), engine::SaveFailure::None);
    const std::string before = ReadText(folder / "analytics.jsonl");
    const std::string fits = "{\"name\":\"fits\"}\n";
    analytics->SetAnalyticsCollectionEnabled(false);  // holds both, so they go to the file in one batch
    analytics->LogEvent("fits");
    analytics->LogEvent("cut", "by a full", "disk");
    {
        // Room for the fits line and 10 bytes more. The line after it begins with {"name":"cut",
        // 13 characters already, so the limit falls inside it.
        test_support::FileSizeLimit full(before.size() + fits.size() + 10);
        analytics->SetAnalyticsCollectionEnabled(true);
        analytics->WaitIdle();
    }
    EXPECT_EQ(ReadText(folder / "analytics.jsonl"), before + fits) << "no cut line";
    EXPECT_EQ(analytics->eventsWritten(), 2u);
    EXPECT_EQ(analytics->eventsDropped(), 1u);
    EXPECT_EQ(analytics->writeFailures(), 1);
    EXPECT_EQ(analytics->saveFailure(), engine::SaveFailure::NoSpace);

    // The limit ended with the scope, so writing works again; the lost event is not tried a second
    // time.
    analytics->LogEvent("after");
    analytics->WaitIdle();
    EXPECT_EQ(ReadText(folder / "analytics.jsonl"), before + fits + "{\"name\":\"after\"}\n");
}
