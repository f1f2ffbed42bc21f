#pragma once
#include <cstdint>

namespace engine {

/// The game's clocks. Game time is scaled by timeScale and stops at 0; real time never stops.
/// All values are those of the current frame, fixed when the frame begins.
class Time {
public:
    /// Largest game step of one frame, so a stall (a debugger, a slow load) does not fling bodies.
    static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;
    static constexpr float kFixedDeltaTime = 1.0f / 60.0f;

    /// Advances both clocks by one frame that took `realSeconds`.
    void BeginFrame(double realSeconds);

    float deltaTime() const { return m_deltaTime; }
    float unscaledDeltaTime() const { return m_unscaledDeltaTime; }
    double time() const { return m_time; }
    double realtimeSinceStartup() const { return m_realtime; }
    float timeScale() const { return m_timeScale; }
    void SetTimeScale(float scale) { m_timeScale = scale < 0 ? 0 : scale; }
    int64_t frameCount() const { return m_frameCount; }
    float fixedDeltaTime() const { return kFixedDeltaTime; }

private:
    float m_deltaTime = 0;
    float m_unscaledDeltaTime = 0;
    double m_time = 0;
    double m_realtime = 0;
    float m_timeScale = 1;
    int64_t m_frameCount = 0;
};

}  // namespace engine
