/*
 * Records two frames and reads the file back through a separate stream while the log is still
 * open.
 */
#include "app/frame_log.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "support/temp_folder.h"

namespace {

// A file that is missing or still empty reads as an empty string, so the polling loop simply tries
// again.
std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

TEST(FrameLog, CanBeFollowedWhileTheGameRuns) {
    test_support::TempFolder folder;
    const std::filesystem::path file = folder / "frames.txt";
    std::string error;
    FrameLog log(file.string(), error);
    ASSERT_TRUE(log.isOpen()) << error;
    log.Record(1, {CustomEnum::GameState::PLAY, CustomEnum::PlayState::HOME, false}, 0.5);
    log.Record(2, {CustomEnum::GameState::PLAY, CustomEnum::PlayState::PLAY, true}, 0.25);
    const std::string expected = "# frame state work_ms\n1 PLAY/HOME 0.500\n2 PLAY/PLAY+load 0.250\n";
    // The lines need not be in the file as soon as Record returns; they have three seconds to
    // arrive, and the loop ends early once they do.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (Read(file) != expected && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(Read(file), expected) << "the lines reach the file while it is open, not only at its close";
}
