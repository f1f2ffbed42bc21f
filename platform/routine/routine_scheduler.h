#pragma once
#include <vector>

#include "platform/routine/routine.h"

namespace engine {

class Component;

/// The clocks a routine's waits are measured on, as of the current frame.
struct RoutineClock {
    double gameTime = 0;
    double realTime = 0;
    int64_t frame = 0;
};

/// Owns every running routine and resumes those whose wait is over, once a frame.
class RoutineScheduler {
public:
    ~RoutineScheduler();

    /// Takes the routine and runs its first step now.
    RoutineHandle Start(Component* owner, Routine routine, const struct RoutineClock& clock);
    void Stop(RoutineHandle handle);
    void StopAll(const Component* owner);
    bool IsRunning(RoutineHandle handle) const;
    /// Resumes every routine whose wait is over. Routines started meanwhile wait for the next tick.
    void Tick(const RoutineClock& clock);
    size_t count() const;

private:
    struct Entry {
        uint64_t id;
        Component* owner;
        Routine::Handle handle;
        bool dead;
    };
    void Step(size_t index, const RoutineClock& clock);
    void Compact();

    std::vector<Entry> m_entries;
    uint64_t m_nextId = 1;
    int m_ticking = 0;
};

}  // namespace engine
