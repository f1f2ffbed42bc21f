/*
 * Lets a host drive a session: Run stores the engine and session, then each Step runs the frames
 * due through RunFrame. The session pointer doubles as the running flag, so Step does nothing
 * before Run.
 */
#include "platform/runtime/private/stepped_main_loop.h"

#include "platform/runtime/engine.h"
#include "platform/runtime/engine_options.h"

namespace engine {

void SteppedMainLoop::Run(Engine& engine, FrameSession& session) {
    m_engine = &engine;
    m_session = &session;
}

bool SteppedMainLoop::Step() {
    if (!m_session) return false;
    const EngineOptions& options = m_engine->options();
    if (!options.fixedDeltaTime || !options.paceFixedStep) {
        const auto now = NetworkFrameHold::Clock::now();
        m_holding = m_networkHold.Holds(*m_engine, now);
        if (m_holding) return true;
        if (!RunFrame()) return false;
        m_networkHold.FrameEnded(*m_engine, now);
        return true;
    }
    for (int due = m_ticks.DueBy(TickSchedule::Clock::now(), *options.fixedDeltaTime); due > 0; --due) {
        // With three due, the first two skip drawing and the third draws.
        if (due > 1) m_engine->SkipDrawingNextFrame();
        if (!RunFrame()) return false;
    }
    return true;
}

bool SteppedMainLoop::RunFrame() {
    if (m_session->Frame()) return true;
    // Cleared before End, so running() is already false while End runs.
    FrameSession* ended = m_session;
    m_session = nullptr;
    m_exitStatus = ended->End();
    return false;
}

}  // namespace engine
