/*
 * Runs each DebugLog operation in turn and compares what reaches stderr with the exact line
 * expected. The table pairs a call with its debug-build output, and the loop expects silence
 * instead when isDebugBuild is false.
 */
#include "base/debug_log.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

TEST(DebugLog, EachOperationWritesItsLineToThePlatformLogInDebugBuildsOnly) {
    engine::SetLogQuiet(false);
    struct Case {
        const char* name;
        std::function<void()> call;
        std::string line;  // in a debug build; a release build writes nothing
    };
    const Case cases[] = {
        {"Log", [] { DebugLog::Log("carpet 3 placed"); }, "[info] carpet 3 placed\n"},
        {"LogWarning", [] { DebugLog::LogWarning("no feed"); }, "[warning] no feed\n"},
        {"LogError", [] { DebugLog::LogError("bad image"); }, "[error] bad image\n"},
        {"Assert that fails", [] { DebugLog::Assert(false, "gauge over 5"); }, "[error] gauge over 5\n"},
        {"Assert that holds", [] { DebugLog::Assert(true, "gauge over 5"); }, ""},
        {"DrawLine",
         [] {
             // Fixes the number format too: 1.5f prints as 1.5 and whole values have no decimal
             // point.
             DebugLog::DrawLine({0, 1.5f, 0}, {2, -3, 0});
         },
         "[info] line (0, 1.5, 0) to (2, -3, 0)\n"},
        {"DrawRay",
         [] {
             DebugLog::DrawRay({1, 2, 0}, {0, 16, 0});
         },
         "[info] ray from (1, 2, 0) along (0, 16, 0)\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Capture is opened and closed around each call, so a case is compared with its own output
        // alone.
        testing::internal::CaptureStderr();
        c.call();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), DebugLog::isDebugBuild ? c.line : "");
    }
}
