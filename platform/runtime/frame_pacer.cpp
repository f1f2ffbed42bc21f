#include "platform/runtime/private/frame_pacer.h"

#include <algorithm>
#include <thread>
#include <utility>

#include "platform/net/web_client.h"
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
    if (options.fixedDeltaTime) {
        if (options.realTimeWhileNetworking)
            PaceFixedStepToNetwork(engine, frameStart, *options.fixedDeltaTime);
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

void FramePacer::PaceFixedStepToNetwork(Engine& engine, std::chrono::steady_clock::time_point frameStart,
                                        double step) {
    WebClient& net = engine.net();
    const int startedBefore = std::exchange(m_netStartedBefore, net.requestsStarted());
    if (net.pendingCount() == 0) return;
    // A fixed step outruns the wall clock; while an answer is awaited the frames keep to it, so a
    // server's delay and a time-out span the same game time as in a window. The client is pumped
    // meanwhile: an answer that comes within the frame's time is in before the next frame, so a
    // reachable server answers on the same frame in every run. A request made in this frame gets a
    // little longer (a first connection); a feed being read or a picture being decoded or cached is local
    // work that ends by itself, and is waited for within a bound. A server that never answers costs no
    // more than the wall clock, bar one grace a request.
    constexpr auto kFirstFrameGrace = std::chrono::milliseconds(100);
    constexpr auto kPictureWorkBound = std::chrono::seconds(2);
    auto next = frameStart + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                 std::chrono::duration<double>(step));
    if (net.requestsStarted() != startedBefore) next += kFirstFrameGrace;
    for (;;) {
        const auto clock = std::chrono::steady_clock::now();
        const bool transfers = net.pendingCount() > size_t(net.workerJobs());
        const bool pictures = net.workerJobs() > 0;
        if (!(transfers && clock < next) && !(pictures && clock < frameStart + kPictureWorkBound)) break;
        std::this_thread::sleep_for(std::chrono::microseconds(250));
        net.Pump();
    }
}

}  // namespace engine
