#pragma once
#include <chrono>

#include "platform/runtime/private/network_frame_hold.h"
#include "platform/runtime/private/tick_schedule.h"

namespace engine {

class Engine;

/// Keeps a blocking main loop's frames to the engine's frame rate by sleeping out the rest of each frame:
/// fewer frames while the game is out of focus, none while its window is hidden (until an event comes).
/// The first frame is not waited out: the second follows at once, with what start-up left for after the
/// first frame. A fixed-step run is not paced, except to keep to the wall clock while an HTTP answer is
/// awaited (NetworkFrameHold), unless its steps are paced (EngineOptions::paceFixedStep): then each frame
/// is due a step after the one before (TickSchedule).
class FramePacer {
public:
    /// After each frame: returns when the next one is due.
    void Pace(Engine& engine);

private:
    void PaceFrame(Engine& engine, std::chrono::steady_clock::time_point frameStart);
    void PaceTicks(Engine& engine, double step);
    void PaceUnticked(Engine& engine, std::chrono::steady_clock::time_point frameStart);

    // When the frame being paced began: the last Pace's return, the loop running the next frame at once.
    std::chrono::steady_clock::time_point m_frameStart = std::chrono::steady_clock::now();
    NetworkFrameHold m_networkHold;
    TickSchedule m_ticks;
    bool m_pacedBefore = false;  // a frame has been paced
};

}  // namespace engine
