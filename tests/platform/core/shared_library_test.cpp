/*
 * Tests a load that runs its opener once and shares the outcome, then a wrapper around a
 * dynamically opened library. The first test uses promises to hold one thread inside the opener
 * while a second asks for the same load. The second test opens a name that does not exist, reads
 * the warning from stderr, and then finds a real function in the C library.
 */
#include "platform/core/internal/shared_library.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <future>
#include <string>

using engine::LibraryLoad;
using engine::LibraryState;

TEST(LibraryLoad, OpensOnceForEveryCallerAndAFailureIsNotTriedAgain) {
    for (const bool usable : {true, false}) {
        LibraryLoad load;
        EXPECT_EQ(load.state(), LibraryState::Unloaded);
        std::promise<void> opening, finish;
        std::atomic<int> opens = 0;
        std::future<bool> first = std::async(std::launch::async, [&] {
            return load.Run([&] {
                ++opens;
                opening.set_value();
                finish.get_future().wait();
                return usable;
            });
        });
        // Once the opener has signalled, the load is certainly under way; without this wait the
        // state check would race the new thread.
        opening.get_future().wait();
        EXPECT_EQ(load.state(), LibraryState::Loading);
        std::future<bool> meanwhile = std::async(std::launch::async, [&] {
            return load.Run([&] {
                // This opener would return the opposite result, so running it would show in both
                // the count and the value.
                ++opens;
                return !usable;
            });
        });
        finish.set_value();
        EXPECT_EQ(first.get(), usable);
        EXPECT_EQ(meanwhile.get(), usable) << "a caller while it loads gets what that load made";
        EXPECT_EQ(load.Run([&] { return ++opens, true; }), usable);
        EXPECT_EQ(opens, 1);
        EXPECT_EQ(load.state(), usable ? LibraryState::Ready : LibraryState::Unusable);
    }
}

TEST(SharedLibrary, AMissingLibraryWarnsOnceAndHasNoFunctions) {
    testing::internal::CaptureStderr();
    const engine::SharedLibrary missing("libpello-missing.so.0", "no frobnication");
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(missing.opened());
    EXPECT_EQ(log.find("[warning] no frobnication: "), 0u) << log;
    EXPECT_NE(log.find("libpello-missing.so.0"), std::string::npos) << log;
    EXPECT_EQ(log.find('\n'), log.size() - 1) << log;

    // Starts non-null, so the null check below proves that a failed Find clears the pointer.
    size_t (*length)(const char*) = [](const char*) -> size_t { return 0; };
    EXPECT_FALSE(missing.Find("strlen", length));
    EXPECT_EQ(length, nullptr);

    const engine::SharedLibrary libc("libc.so.6", "no C library");
    ASSERT_TRUE(libc.opened());
    ASSERT_TRUE(libc.Find("strlen", length));
    EXPECT_EQ(length("Pello"), 5u);
    EXPECT_FALSE(libc.Find("pello_no_such_function", length));
}
