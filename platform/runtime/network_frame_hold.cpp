#include "platform/runtime/private/network_frame_hold.h"

#include <utility>

#include "platform/net/web_client.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/engine_options.h"

namespace engine {

namespace {
// A request made in the frame gets a little longer (a first connection); a feed being read or a picture
// being decoded or cached is local work that ends by itself, and is waited for within a bound.
constexpr auto kFirstFrameGrace = std::chrono::milliseconds(100);
constexpr auto kPictureWorkBound = std::chrono::seconds(2);
}  // namespace

void NetworkFrameHold::FrameEnded(Engine& engine, Clock::time_point frameStart) {
    const EngineOptions& options = engine.options();
    m_holding = false;
    if (!options.fixedDeltaTime || !options.realTimeWhileNetworking) return;
    WebClient& net = engine.net();
    const int startedBefore = std::exchange(m_netStartedBefore, net.requestsStarted());
    if (net.pendingCount() == 0) return;
    // A fixed step outruns the wall clock; while an answer is awaited the frames keep to it, so a
    // server's delay and a time-out span the same game time as in a window. An answer that comes within
    // the frame's time is in before the next frame, so a reachable server answers on the same frame in
    // every run. A server that never answers costs no more than the wall clock, bar one grace a request.
    m_holding = true;
    m_frameStart = frameStart;
    m_transfersDue = frameStart + std::chrono::duration_cast<Clock::duration>(
                                      std::chrono::duration<double>(*options.fixedDeltaTime));
    if (net.requestsStarted() != startedBefore) m_transfersDue += kFirstFrameGrace;
}

bool NetworkFrameHold::Holds(Engine& engine, Clock::time_point now) {
    if (!m_holding) return false;
    WebClient& net = engine.net();
    const bool transfers = net.pendingCount() > size_t(net.workerJobs());
    const bool pictures = net.workerJobs() > 0;
    m_holding = (transfers && now < m_transfersDue) || (pictures && now < m_frameStart + kPictureWorkBound);
    if (m_holding) net.Pump();
    return m_holding;
}

}  // namespace engine
