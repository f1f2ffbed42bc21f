#include "platform/runtime/private/frame_pacer.h"

#include <algorithm>
#include <thread>
#include <utility>

#include "platform/runtime/engine.h"
#include "platform/runtime/engine_options.h"

namespace engine {

void FramePacer::Pace(Engine& engine) {
    const auto frameStart = std::exchange(m_frameStart, {});
    PaceFrame(engine, frameStart);
    m_frameStart = std::chrono::steady_clock::now();
}

void FramePacer::PaceFrame(Engine& engine, std::chrono::steady_clock::time_point frameStart) {
    const EngineOptions& options = engine.options();
    if (options.fixedDeltaTime && options.paceFixedStep && !engine.isWindowHidden() &&
        !engine.isApplicationPaused()) {
        PaceTicks(engine, *options.fixedDeltaTime);
        return;
    }
    PaceUnticked(engine, frameStart);
    // Paced otherwise for now (a hidden or unfocused window): the ticks start afresh, owing nothing.
    m_ticks.Restart(std::chrono::steady_clock::now());
}

void FramePacer::PaceUnticked(Engine& engine, std::chrono::steady_clock::time_point frameStart) {
    const EngineOptions& options = engine.options();
    if (options.fixedDeltaTime && !options.paceFixedStep) {
        m_networkHold.FrameEnded(engine, frameStart);
        while (m_networkHold.Holds(engine, std::chrono::steady_clock::now()))
            std::this_thread::sleep_for(std::chrono::microseconds(250));
        return;
    }
    const int targetFrameRate = engine.targetFrameRate();
    if (targetFrameRate <= 0 || !std::exchange(m_pacedBefore, true)) return;
    if (engine.isWindowHidden()) {
        // Nothing to show: wake for the event that brings the window back (or for quitting).
        engine.WaitForWindowEvent(0.25);
        return;
    }
    // Out of focus the game is paused; a few frames a second keep the window's picture alive.
    constexpr int kUnfocusedFrameRate = 10;
    const int fps =
        engine.isApplicationPaused() ? std::min(targetFrameRate, kUnfocusedFrameRate) : targetFrameRate;
    auto next = frameStart + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                 std::chrono::duration<double>(1.0 / fps));
    std::this_thread::sleep_until(next);
}

void FramePacer::PaceTicks(Engine& engine, double step) {
    const TickSchedule::Next next = m_ticks.After(std::chrono::steady_clock::now(), step);
    if (!next.draw) engine.SkipDrawingNextFrame();
    std::this_thread::sleep_until(next.due);
}

}  // namespace engine
