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
    if (!options.fixedDeltaTime || !options.paceFixedStep) return RunFrame();
    for (int due = m_ticks.DueBy(TickSchedule::Clock::now(), *options.fixedDeltaTime); due > 0; --due) {
        if (due > 1) m_engine->SkipDrawingNextFrame();
        if (!RunFrame()) return false;
    }
    return true;
}

bool SteppedMainLoop::RunFrame() {
    if (m_session->Frame()) return true;
    FrameSession* ended = m_session;
    m_session = nullptr;
    ended->End();
    return false;
}

}  // namespace engine
