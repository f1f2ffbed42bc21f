#pragma once
#include "platform/runtime/main_loop.h"
#include "platform/runtime/private/network_frame_hold.h"
#include "platform/runtime/private/tick_schedule.h"

namespace engine {

/// A loop whose host calls one frame at a time (a browser's animation frame, a phone's display link), so
/// the host paces the frames and nothing here sleeps. Run only takes the session; the host then calls
/// Step once per tick of its own until it returns false. An engine whose fixed steps are paced runs as
/// many frames in a Step as are due by the wall clock (often one, none on a faster display, a few after a
/// stall), drawing the last. An unpaced fixed-step run's Step runs no frame while the desktop's loop would
/// still be waiting for an HTTP answer (NetworkFrameHold), so both run alike.
class SteppedMainLoop final : public MainLoop {
public:
    void Run(Engine& engine, FrameSession& session) override;
    /// Runs the session's next frame (or frames), unless it is held; once the session is over, ends it
    /// and returns false, as every later call does.
    bool Step();
    bool running() const { return m_session != nullptr; }
    /// The last Step ran no frame: the next one waits for an HTTP answer.
    bool holding() const { return m_holding; }
    /// What the session's end returned, once it has ended.
    int exitStatus() const { return m_exitStatus; }

private:
    /// Runs one frame; false once the session is over (and ended).
    bool RunFrame();

    Engine* m_engine = nullptr;
    FrameSession* m_session = nullptr;
    TickSchedule m_ticks;
    NetworkFrameHold m_networkHold;
    bool m_holding = false;
    int m_exitStatus = 0;
};

}  // namespace engine
