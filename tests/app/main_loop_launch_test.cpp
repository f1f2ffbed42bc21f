// A launch ends the same way whichever main loop calls its frames: the desktop's, which blocks, or one
// whose host calls a frame per tick (a browser's, a phone's).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/application.h"
#include "app/command_line.h"
#include "platform/core/log.h"
#include "platform/runtime/private/blocking_main_loop.h"
#include "platform/runtime/private/stepped_main_loop.h"
#include "support/promotion_server.h"
#include "support/temp_folder.h"

namespace {

LaunchOptions Options(std::vector<std::string> args, const test_support::TempFolder& folder) {
    args.insert(args.end(), {"--no-render", "--seed", "7", "--fixed-dt", "0.016667", "--summary",
                             "--data-dir", folder.path().string()});
    std::string error;
    std::optional<LaunchOptions> options = ParseCommandLine(args, error);
    EXPECT_TRUE(options) << error;
    return options.value_or(LaunchOptions{});
}

// The summary without its wall-clock part.
nlohmann::json Summary(const std::string& printed) {
    nlohmann::json summary = nlohmann::json::parse(printed, nullptr, /*allow_exceptions=*/false);
    if (summary.is_object()) summary.erase("frameMs");
    return summary;
}

struct Ending {
    int status = -1;
    std::string summary;
};

// A headless launch quiets the log's information lines; the tests after it in this process hear them.
struct LogHeardAgain {
    ~LogHeardAgain() { engine::SetLogQuiet(false); }
};

// One launch on the desktop's loop, which returns once the session has ended.
Ending RunBlocking(const LaunchOptions& options) {
    LogHeardAgain log;
    Application app(options);
    engine::BlockingMainLoop loop;
    testing::internal::CaptureStdout();
    app.Start(loop);
    Ending ending{app.status(), testing::internal::GetCapturedStdout()};
    EXPECT_TRUE(app.finished());
    return ending;
}

// One launch on a loop whose host calls a frame per tick.
Ending RunStepped(const LaunchOptions& options) {
    LogHeardAgain log;
    Application app(options);
    engine::SteppedMainLoop loop;
    testing::internal::CaptureStdout();
    app.Start(loop);
    EXPECT_FALSE(app.finished()) << "the host has run no frame yet";
    while (loop.Step()) {
    }
    Ending ending{app.status(), testing::internal::GetCapturedStdout()};
    EXPECT_TRUE(app.finished());
    return ending;
}

}  // namespace

TEST(MainLoopLaunch, ALaunchEndsTheSameWayOnABlockingAndASteppedLoop) {
    // Against a content server a fixed-step run keeps to the wall clock while an answer is awaited: a
    // stepped loop that ran on would take the feeds and pictures in on other frames.
    test_support::PromotionServer server;
    const std::vector<std::string> launches[] = {
        {"--autoplay", "--runs", "1"},
        {"--frames", "300"},
        {"--autoplay", "--runs", "1", "--content-server", server.base()}};
    for (const std::vector<std::string>& launch : launches) {
        SCOPED_TRACE(launch.back());
        test_support::TempFolder blockingFolder, steppedFolder;
        const Ending blocking = RunBlocking(Options(launch, blockingFolder));
        const Ending stepped = RunStepped(Options(launch, steppedFolder));
        EXPECT_EQ(blocking.status, 0);
        EXPECT_EQ(stepped.status, blocking.status);
        const nlohmann::json expected = Summary(blocking.summary);
        ASSERT_TRUE(expected.is_object()) << blocking.summary;
        EXPECT_EQ(Summary(stepped.summary), expected);
    }
}
