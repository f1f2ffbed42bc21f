/*
 * Checks the queue of runs waiting to be sent: its order, its limit, and how it treats the file it
 * is kept in. Tests write through one queue and read the result through a new one on the same
 * folder, so that they see the file and not memory. A damaged file is moved away and replaced,
 * while one that cannot be read is left untouched.
 */
#include "base/services/score_queue.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "support/temp_folder.h"

namespace {

using test_support::TempFolder;

void Write(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

TEST(ScoreQueue, KeepsItsRunsAcrossLaunchesInOrder) {
    TempFolder folder;
    {
        ScoreQueue queue(folder.path());
        EXPECT_EQ(queue.fileState(), engine::SavedFileState::Missing);
        // The length of 6 is given because a plain C string would end at the zero byte.
        queue.Add({30, std::string("PLRY\0\x01", 6)});
        queue.Add({45, "second"});
        queue.Add({50, "third"});
        queue.PopFront();
        EXPECT_TRUE(queue.Flush());
    }
    // The first queue is gone by now, so these runs can only come from the file. 30 was taken off
    // the front, which leaves 45 and 50.
    ScoreQueue again(folder.path());
    EXPECT_EQ(again.fileState(), engine::SavedFileState::Loaded);
    EXPECT_EQ(again.runs(), (std::deque<ScoreQueue::Run>{{45, "second"}, {50, "third"}}));
    EXPECT_EQ(again.highestScore(), 50);
}

TEST(ScoreQueue, WhenFullTheLowestScoreMakesRoom) {
    TempFolder folder;
    ScoreQueue queue(folder.path());
    // Fills the queue with scores from 100 upwards. 7 is below them all and is turned away; 500
    // pushes out 100, so 101 moves to the front.
    for (size_t i = 0; i < ScoreQueue::kMaxRuns; ++i) queue.Add({int32_t(100 + i), "run"});
    queue.Add({7, "low"});  // lower than all: not kept
    queue.Add({500, "high"});
    EXPECT_EQ(queue.runs().size(), ScoreQueue::kMaxRuns);
    EXPECT_EQ(queue.runs().front().score, 101) << "100 made room for 500";
    EXPECT_EQ(queue.runs().back(), (ScoreQueue::Run{500, "high"}));
}

TEST(ScoreQueue, AFileTheGameDidNotWriteIsSetAside) {
    std::string tooMany = R"({"runs":[)";
    // Runs to kMaxRuns inclusive, one entry more than the queue may hold.
    for (size_t i = 0; i <= ScoreQueue::kMaxRuns; ++i)
        tooMany += std::string(i ? "," : "") + R"({"score":1,"replay":"eA=="})";
    tooMany += "]}";
    // Each text breaks one rule, from the outer shape down to a single field. Unknown keys are
    // refused too, both in a run and beside the list.
    for (const std::string& content :
         {std::string("not json"), std::string(R"([])"), std::string(R"({"runs":{}})"),
          std::string(R"({"runs":[{"score":"1","replay":"eA=="}]})"),
          std::string(R"({"runs":[{"score":1,"replay":"%%"}]})"),
          std::string(R"({"runs":[{"score":-1,"replay":"eA=="}]})"),
          std::string(R"({"runs":[{"score":1,"replay":""}]})"),
          std::string(R"({"runs":[{"score":1,"replay":"eA==","more":1}]})"),
          std::string(R"({"runs":[],"v":2})"), tooMany}) {
        SCOPED_TRACE(content.substr(0, 60));
        TempFolder folder;
        Write(folder / ScoreQueue::kFileName, content);
        ScoreQueue queue(folder.path());
        EXPECT_EQ(queue.fileState(), engine::SavedFileState::SetAside);
        EXPECT_TRUE(queue.runs().empty());
        EXPECT_TRUE(std::filesystem::exists(folder / (std::string(ScoreQueue::kFileName) + ".corrupt-1")));
        // Once the bad file is out of the way the queue must be able to save again under the usual
        // name.
        queue.Add({3, "fresh"});
        EXPECT_TRUE(queue.Flush());
        EXPECT_EQ(ScoreQueue(folder.path()).runs().size(), 1u);
    }
}

TEST(ScoreQueue, AFileItCannotReadIsLeftAloneAndNeverWritten) {
    TempFolder folder, elsewhere;
    // The target holds a valid empty queue, so it is the link and not the content that makes the
    // file unreadable.
    Write(elsewhere / "target", R"({"runs":[]})");
    std::filesystem::create_symlink(elsewhere / "target", folder / ScoreQueue::kFileName);
    ScoreQueue queue(folder.path());
    EXPECT_EQ(queue.fileState(), engine::SavedFileState::Unreadable);
    queue.Add({9, "run"});
    EXPECT_FALSE(queue.Flush());
    EXPECT_EQ(queue.saveFailures(), 1);
    EXPECT_TRUE(std::filesystem::is_symlink(folder / ScoreQueue::kFileName));
    std::ifstream target(elsewhere / "target");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(target), {}), R"({"runs":[]})");
}

}  // namespace
