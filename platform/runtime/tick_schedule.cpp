/*
 * Moves a due time, m_due, along in fixed steps, so small delays don't add up. After gives the
 * next frame's due time and whether to draw it; DueBy counts the steps that have come due. Both
 * share m_due and start it on first use.
 */
#include "platform/runtime/private/tick_schedule.h"

namespace engine {

TickSchedule::Next TickSchedule::After(Clock::time_point now, double stepSeconds) {
    const auto step = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(stepSeconds));
    if (!m_started) Restart(now);
    m_due += step;
    if (now - m_due > kMaxStepsBehind * step) m_due = now;
    // More than a step behind: the next frame is only simulated, unless too many in a row were.
    const bool behind = now - m_due >= step;
    m_undrawn = behind && m_undrawn < kMaxUndrawnInARow ? m_undrawn + 1 : 0;
    return {m_due, m_undrawn == 0};
}

int TickSchedule::DueBy(Clock::time_point now, double stepSeconds) {
    const auto step = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(stepSeconds));
    // Starts one step back, so the first call finds a step due.
    if (!m_started) Restart(now - step);
    if (now - m_due > kMaxStepsBehind * step) m_due = now - step;
    int due = 0;
    // Returns at most kMaxUndrawnInARow + 1 steps; those left over stay due for the next call.
    while (due <= kMaxUndrawnInARow && now - m_due >= step) {
        m_due += step;
        ++due;
    }
    return due;
}

void TickSchedule::Restart(Clock::time_point now) {
    m_due = now;
    m_started = true;
    m_undrawn = 0;
}

}  // namespace engine
