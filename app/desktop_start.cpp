// Linked into the desktop's executable only (CMakeLists.txt): a browser has no signals to catch and a
// heap of its own.
#include <malloc.h>

#include "platform/runtime/stop_signal.h"

namespace {

// Run before anything of the program: the loader calls the executable's pre-initialisers first, once the
// libraries are mapped but before their start-up code, the program's static initialisers and main.
// - The stop signals are caught from here: those milliseconds would otherwise let a signal kill the
//   launch without its summary.
// - One heap for every thread: the picture workers' drawing at start-up would otherwise leave megabytes
//   in arenas of their own, freed but held for the rest of the session.
void StartDesktopProgram(int, char**, char**) {
    engine::CatchStopSignals();
    mallopt(M_ARENA_MAX, 1);
}
using PreInitialiser = void (*)(int, char**, char**);
[[gnu::used, gnu::section(".preinit_array")]] const PreInitialiser kStartDesktopProgram = &StartDesktopProgram;

}  // namespace
