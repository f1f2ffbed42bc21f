// Preloaded into the game by a launch test: a stop signal that comes while the shared libraries start
// up, before the program's own code has run.
#include <csignal>

[[gnu::constructor]] static void RaiseStopSignal() {
    std::raise(SIGTERM);
}
