#include "platform/runtime/private/stepped_main_loop.h"

namespace engine {

void SteppedMainLoop::Run(Engine& engine, FrameSession& session) {
    m_engine = &engine;
    m_session = &session;
}

bool SteppedMainLoop::Step() {
    if (!m_session) return false;
    const auto now = NetworkFrameHold::Clock::now();
    m_holding = m_networkHold.Holds(*m_engine, now);
    if (m_holding) return true;
    if (m_session->Frame()) {
        m_networkHold.FrameEnded(*m_engine, now);
        return true;
    }
    FrameSession* ended = m_session;
    m_session = nullptr;
    m_exitStatus = ended->End();
    return false;
}

}  // namespace engine
