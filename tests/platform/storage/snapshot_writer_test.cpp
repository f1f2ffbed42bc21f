/*
 * Exercises a writer that takes text snapshots and puts them into one file, judged by reading that
 * file back and by the writer's counters. Flush is the meeting point: its result tells whether
 * writing worked, and the tests call it, or destroy the writer, before they read the file.
 */
#include "platform/storage/snapshot_writer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "support/temp_folder.h"

namespace fs = std::filesystem;
using engine::SnapshotWriter;
using test_support::TempFolder;

namespace {

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

TEST(SnapshotWriter, ABurstOfSnapshotsEndsWithTheNewestAndSkipsThoseOvertaken) {
    TempFolder temp;
    // The test never creates the data folder, so the parent folder is left to the writer.
    SnapshotWriter writer(temp / "data" / "file.json");
    constexpr int kSnapshots = 1000;
    for (int i = 1; i <= kSnapshots; ++i) writer.Write(std::to_string(i));
    EXPECT_TRUE(writer.Flush());
    EXPECT_EQ(ReadText(temp / "data" / "file.json"), std::to_string(kSnapshots));
    // Each write syncs the disk, far slower than handing a snapshot over: nearly all are overtaken.
    EXPECT_LT(writer.writes(), uint64_t(kSnapshots));
    EXPECT_GE(writer.writes(), 1u);
    EXPECT_EQ(writer.failures(), 0);
}

TEST(SnapshotWriter, ItsEndWritesWhatIsStillWaiting) {
    TempFolder temp;
    auto writer = std::make_unique<SnapshotWriter>(temp / "file");
    writer->Write("first");
    writer->Write("last");
    // No Flush here: the destructor alone must get the waiting text onto the disk, as the read
    // follows at once.
    writer.reset();
    EXPECT_EQ(ReadText(temp / "file"), "last");
}

TEST(SnapshotWriter, FailuresAreCountedAndTheNextWriteClearsTheFlag) {
    TempFolder temp;
    std::ofstream(temp / "blocker") << "x";
    // A plain file stands where the folder should be, so nothing can be created below it until it
    // is removed.
    SnapshotWriter writer(temp / "blocker" / "file");
    EXPECT_TRUE(writer.Flush()) << "nothing written, nothing failed";
    writer.Write("a");
    EXPECT_FALSE(writer.Flush());
    // The Flush in between makes a and b two separate attempts; otherwise b could overtake a and
    // the count would be 1.
    writer.Write("b");
    EXPECT_FALSE(writer.Flush());
    EXPECT_EQ(writer.failures(), 2);
    EXPECT_TRUE(writer.lastWriteFailed());

    fs::remove(temp / "blocker");
    writer.Write("c");
    EXPECT_TRUE(writer.Flush());
    EXPECT_FALSE(writer.lastWriteFailed());
    // Success clears the flag but not the count, and failed attempts are not in writes: three
    // attempts give 2 and 1.
    EXPECT_EQ(writer.failures(), 2);
    EXPECT_EQ(writer.writes(), 1u);
    EXPECT_EQ(ReadText(temp / "blocker" / "file"), "c");
}
