#pragma once
#include <chrono>

namespace engine {

/// Keeps the frames of a fixed step to the wall clock: frame n is due n steps after the schedule began.
/// A frame that comes late is run at once, and, while the frames are more than a step behind, without
/// being drawn, until they have caught up; behind by more than a few steps the schedule lets the backlog go,
/// so that after a stall the game slows down for a moment instead of racing through it unseen.
class TickSchedule {
public:
    using Clock = std::chrono::steady_clock;
    /// Undrawn frames in a row at most: even a machine too slow to keep up shows a frame now and then.
    static constexpr int kMaxUndrawnInARow = 4;
    /// The backlog let go of, in steps.
    static constexpr int kMaxStepsBehind = 15;

    /// After each frame: when the next one is due, and whether it should be drawn.
    struct Next {
        Clock::time_point due;
        bool draw = true;
    };
    Next After(Clock::time_point now, double stepSeconds);
    /// For a loop whose host calls it (never sleeping): how many frames are due by `now`, at most
    /// kMaxUndrawnInARow + 1, of which all but the last are only simulated; the schedule moves past them.
    int DueBy(Clock::time_point now, double stepSeconds);
    /// Starts the schedule again from `now` (after the frames were paced otherwise for a while).
    void Restart(Clock::time_point now);

private:
    Clock::time_point m_due;
    bool m_started = false;
    int m_undrawn = 0;
};

}  // namespace engine
