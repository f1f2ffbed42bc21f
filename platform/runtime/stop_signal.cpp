#include "platform/runtime/stop_signal.h"

#include <atomic>
#include <csignal>
#include <initializer_list>

namespace engine {

namespace {
// A lock-free atomic is all a signal handler may safely touch.
std::atomic<int> g_caught{0};
static_assert(std::atomic<int>::is_always_lock_free);

void OnStopSignal(int signal) {
    int none = 0;
    g_caught.compare_exchange_strong(none, signal);
}
}  // namespace

void CatchStopSignals() {
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
}

int CaughtStopSignal() {
    return g_caught.load();
}

}  // namespace engine
