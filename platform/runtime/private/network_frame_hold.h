#pragma once
#include <chrono>

namespace engine {

class Engine;

/// Keeps a fixed-step run's frames to the wall clock while an HTTP answer is awaited (with
/// EngineOptions::realTimeWhileNetworking), whichever loop calls the frames: the desktop's sleeps until
/// the hold lets go, a host-driven one skips its host's ticks until then. Outside such a run it never
/// holds.
class NetworkFrameHold {
public:
    using Clock = std::chrono::steady_clock;

    /// After each frame: the frame began at `frameStart`.
    void FrameEnded(Engine& engine, Clock::time_point frameStart);
    /// Whether the next frame must still wait at `now`; while it must, the HTTP client is pumped, so an
    /// answer that has come is seen by the next check.
    bool Holds(Engine& engine, Clock::time_point now);

private:
    bool m_holding = false;
    Clock::time_point m_frameStart;
    Clock::time_point m_transfersDue;  // when a frame goes on even though a transfer has not ended
    int m_netStartedBefore = 0;        // the HTTP client's request count at the end of the last frame
};

}  // namespace engine
