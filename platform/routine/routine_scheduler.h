#pragma once
#include <vector>

#include "platform/routine/routine.h"

namespace engine {

class Component;

/// Owns every running routine and resumes those whose wait is over, once a frame.
class RoutineScheduler {
public:
    ~RoutineScheduler();

    /// Takes the routine and runs its first step now.
    RoutineHandle Start(Component* owner, Routine routine, double gameTime, double realTime);
    void Stop(RoutineHandle handle);
    void StopAll(const Component* owner);
    bool IsRunning(RoutineHandle handle) const;
    /// Resumes every routine whose wait is over. Routines started meanwhile wait for the next tick.
    void Tick(double gameTime, double realTime);
    size_t count() const;

private:
    struct Entry {
        uint64_t id;
        Component* owner;
        Routine::Handle handle;
        bool dead;
    };
    void Step(size_t index, double gameTime, double realTime);
    void Compact();

    std::vector<Entry> m_entries;
    uint64_t m_nextId = 1;
    int m_ticking = 0;
};

}  // namespace engine
