#include "server/leaderboard/rate_limiter.h"

#include <gtest/gtest.h>

namespace leaderboard {
namespace {

using namespace std::chrono_literals;

TEST(RateLimiter, ABurstThenOneRequestPerShareOfAMinute) {
    RateLimiter limiter(6);  // one every ten seconds once the burst of six is spent
    const auto start = RateLimiter::Clock::now();
    for (int i = 0; i < 6; ++i) EXPECT_EQ(limiter.Take("a", start), 0);
    struct Step {
        std::chrono::milliseconds after;
        int wait;
    };
    for (const Step& step : {Step{0ms, 10}, Step{4s, 6}, Step{9500ms, 1}, Step{10s, 0}, Step{10s, 10}}) {
        SCOPED_TRACE(step.after.count());
        EXPECT_EQ(limiter.Take("a", start + step.after), step.wait);
    }
    EXPECT_EQ(limiter.Take("b", start), 0) << "each key has its own bucket";
}

TEST(RateLimiter, ForgettingIdleKeysNeverRefillsABusyOne) {
    RateLimiter limiter(1);
    const auto start = RateLimiter::Clock::now();
    EXPECT_EQ(limiter.Take("busy", start), 0);
    // Enough other keys to make the limiter sweep its idle ones.
    for (int i = 0; i < 5000; ++i) limiter.Take("client" + std::to_string(i), start + 1s);
    EXPECT_GT(limiter.Take("busy", start + 2s), 0);
}

}  // namespace
}  // namespace leaderboard
