#include "platform/runtime/private/tick_schedule.h"

#include <gtest/gtest.h>

#include <vector>

using engine::TickSchedule;
using Clock = TickSchedule::Clock;
using std::chrono::milliseconds;

namespace {
constexpr double kStep = 0.010;  // 10 ms: round numbers below
const Clock::time_point kStart{};
}  // namespace

TEST(TickSchedule, FramesAreDueAStepApartAndThoseFarBehindGoUndrawnForAWhile) {
    struct Case {
        const char* what;
        std::vector<int> frameEndsMs;  // when each frame's work ended, from the schedule's start
        std::vector<int> dueMs;        // when the next frame is due after each
        std::vector<bool> drawn;       // whether it is drawn
    };
    const Case cases[] = {
        {"on time", {0, 12, 23}, {10, 20, 30}, {true, true, true}},
        {"one slow frame, caught up with one undrawn",
         {0, 35, 36, 37},
         {10, 20, 30, 40},
         {true, false, true, true}},
        {"a machine too slow to keep up lets its backlog go, and shows a frame now and then",
         {0, 50, 100, 150, 200, 250, 300},
         {10, 20, 30, 40, 50, 250, 260},
         {true, false, false, false, false, true, false}},
        {"a stall is let go of rather than raced through",
         {0, 1000, 1001},
         {10, 1000, 1010},
         {true, true, true}},
    };
    for (const Case& c : cases) {
        TickSchedule schedule;
        for (size_t i = 0; i < c.frameEndsMs.size(); ++i) {
            const TickSchedule::Next next = schedule.After(kStart + milliseconds(c.frameEndsMs[i]), kStep);
            EXPECT_EQ(std::chrono::duration_cast<milliseconds>(next.due - kStart).count(), c.dueMs[i])
                << c.what << ", frame " << i;
            EXPECT_EQ(next.draw, c.drawn[i]) << c.what << ", frame " << i;
        }
    }
}

TEST(TickSchedule, AHostsTicksRunTheFramesDueByThen) {
    TickSchedule schedule;
    const std::vector<std::pair<int, int>> ticks = {
        {0, 1},
        {3, 0},
        {9, 0},
        {10, 1},
        {35, 2},
        {36, 0},
        // A long stall is let go of; a short one is caught up a few frames a tick.
        {2000, 1},
        {2001, 0},
        {2010, 1},
        {2100, 5},
        {2101, 4},
        {2102, 0}};
    for (const auto& [ms, frames] : ticks)
        EXPECT_EQ(schedule.DueBy(kStart + milliseconds(ms), kStep), frames) << "at " << ms << " ms";
}
