#include "platform/runtime/private/stepped_main_loop.h"

namespace engine {

void SteppedMainLoop::Run(Engine&, FrameSession& session) {
    m_session = &session;
}

bool SteppedMainLoop::Step() {
    if (!m_session) return false;
    if (m_session->Frame()) return true;
    FrameSession* ended = m_session;
    m_session = nullptr;
    ended->End();
    return false;
}

}  // namespace engine
