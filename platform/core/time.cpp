/*
 * Advances real time by the measured frame and game time by a capped, scaled step.
 */
#include "platform/core/time.h"

#include <algorithm>

namespace engine {

void Time::BeginFrame(double realSeconds) {
    realSeconds = std::max(0.0, realSeconds);
    m_unscaledDeltaTime = float(realSeconds);
    m_realtime += realSeconds;
    // Capped before scaling: a 2 s stall at scale 0.5 advances game time by 1/6 s.
    m_deltaTime = std::min(m_unscaledDeltaTime, kMaximumDeltaTime) * m_timeScale;
    m_time += m_deltaTime;
    ++m_frameCount;
}

}  // namespace engine
