#include "platform/services/analytics.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <memory>
#include <sstream>

#include "support/temp_folder.h"

using namespace engine;
using test_support::TempFolder;

namespace {

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct AnalyticsTest : ::testing::Test {
    TempFolder folder;
    std::unique_ptr<Analytics> analytics = std::make_unique<Analytics>(folder.path());
};

}  // namespace

TEST_F(AnalyticsTest, EachEventIsOneExactJsonLine) {
    analytics->SetAnalyticsCollectionEnabled(true);
    analytics->LogEvent("result", "result_bt_share", "button_click");
    analytics->LogEvent("our_games", "ourgames_pello", "button_click");
    analytics->LogEvent("home");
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
    std::atomic<int> status{-1};
    analytics->CheckAndFixDependenciesAsync([&](DependencyStatus s) {
        status = int(s);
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
    Analytics blocked(folder / "plain-file" / "inside");
    std::atomic<int> status{-1};
    blocked.CheckAndFixDependenciesAsync([&](DependencyStatus s) { status = int(s); });
    blocked.WaitIdle();
    EXPECT_EQ(status, int(DependencyStatus::UnavailableOther));
}

TEST_F(AnalyticsTest, TheWriterFinishesTheFileWhenTheAnalyticsEnd) {
    analytics->SetAnalyticsCollectionEnabled(true);
    for (int i = 0; i < 500; ++i) analytics->LogEvent("e", "i", std::to_string(i));
    analytics.reset();
    std::ifstream in(folder / "analytics.jsonl");
    std::string line;
    int lines = 0;
    while (std::getline(in, line)) {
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
    cancelled = true;
    analytics->WaitIdle();
    EXPECT_FALSE(ranAfterCancel);
}
