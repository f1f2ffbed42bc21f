// Linked into the desktop's executable only (CMakeLists.txt): a browser has no signals to catch.
#include "platform/runtime/stop_signal.h"

namespace {

// The stop signals are caught before anything of the program runs: the loader calls the executable's
// pre-initialisers first, once the libraries are mapped but before their start-up code, the program's
// static initialisers and main, which take milliseconds in which a signal would kill the launch
// without its summary.
void CatchStopSignalsFirst(int, char**, char**) {
    engine::CatchStopSignals();
}
using PreInitialiser = void (*)(int, char**, char**);
[[gnu::used, gnu::section(".preinit_array")]] const PreInitialiser kCatchStopSignalsFirst =
    &CatchStopSignalsFirst;

}  // namespace
