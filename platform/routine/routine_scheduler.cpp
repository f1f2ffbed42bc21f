/*
 * Runs coroutines in slices. Start takes over the coroutine frame and resumes it to its first
 * wait; Tick resumes those whose wait is over, and Step records what each waits for next. Stopping
 * or finishing only marks an entry dead, and Compact destroys the frame once m_ticking is back to
 * zero. A routine may therefore stop itself or start others while it runs.
 */
#include "platform/routine/routine_scheduler.h"

#include <algorithm>

namespace engine {

namespace {
// Absorbs the rounding of summed frame steps, so a wait of 0.5 s at 1/60 s a frame ends on frame 30.
constexpr double kTimeEpsilon = 1e-6;

bool WaitIsOver(const RoutineWait& w, const RoutineClock& clock) {
    if (clock.frame <= w.frame) return false;  // never twice in the frame it suspended in
    const double gameTime = clock.gameTime, realTime = clock.realTime;
    switch (w.kind) {
        case RoutineWait::Kind::NextFrame:
            return true;
        case RoutineWait::Kind::GameSeconds:
            return gameTime + kTimeEpsilon >= w.deadline;
        case RoutineWait::Kind::RealSeconds:
            return realTime + kTimeEpsilon >= w.deadline;
        case RoutineWait::Kind::Until:
            return !w.until || w.until();
    }
    return true;
}
}  // namespace

RoutineScheduler::~RoutineScheduler() {
    for (auto& e : m_entries)
        if (e.handle) e.handle.destroy();
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine, const RoutineClock& clock) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    // Ids count up from 1, so 0 stays free to mean no routine.
    uint64_t id = m_nextId++;
    m_entries.push_back({id, owner, h, false});
    Step(m_entries.size() - 1, clock);
    if (m_ticking == 0) Compact();
    return {id};
}

void RoutineScheduler::Step(size_t index, const RoutineClock& clock) {
    Routine::Handle h = m_entries[index].handle;
    ++m_ticking;
    h.resume();
    --m_ticking;
    // The vector may have grown during the step; look the entry up again by position.
    Entry& e = m_entries[index];
    // A finished routine stays suspended at its end, which is what allows done() to be asked here
    // and the frame to be destroyed later.
    if (e.handle.done() || e.dead) {
        e.dead = true;
        return;
    }
    RoutineWait& w = e.handle.promise().wait;
    w.frame = clock.frame;
    // The awaitable knows only a duration, so the deadline is fixed here: a 0.5 s wait begun at
    // game time 2.0 ends at 2.5.
    if (w.pending) {
        w.pending = false;
        if (w.kind == RoutineWait::Kind::GameSeconds) w.deadline = clock.gameTime + w.seconds;
        if (w.kind == RoutineWait::Kind::RealSeconds) w.deadline = clock.realTime + w.seconds;
    }
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    for (auto& e : m_entries)
        if (e.id == handle.id) e.dead = true;
    if (m_ticking == 0) Compact();
}

void RoutineScheduler::StopAll(const Component* owner) {
    for (auto& e : m_entries)
        if (e.owner == owner) e.dead = true;
    if (m_ticking == 0) Compact();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    for (const auto& e : m_entries)
        if (e.id == handle.id) return !e.dead;
    return false;
}

size_t RoutineScheduler::count() const {
    return size_t(std::count_if(m_entries.begin(), m_entries.end(), [](const Entry& e) { return !e.dead; }));
}

void RoutineScheduler::Tick(const RoutineClock& clock) {
    ++m_ticking;
    // Routines started during the loop are appended beyond n and are not visited in this tick.
    const size_t n = m_entries.size();
    for (size_t i = 0; i < n; ++i) {
        if (m_entries[i].dead) continue;
        if (!WaitIsOver(m_entries[i].handle.promise().wait, clock)) continue;
        Step(i, clock);
    }
    --m_ticking;
    Compact();
}

void RoutineScheduler::Compact() {
    // A routine that is running right now must not be destroyed under its own feet.
    if (m_ticking != 0) return;
    auto it = std::remove_if(m_entries.begin(), m_entries.end(), [](Entry& e) {
        if (!e.dead) return false;
        e.handle.destroy();
        return true;
    });
    m_entries.erase(it, m_entries.end());
}

}  // namespace engine
