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
// - Pictures (anything past 128 KiB) always get pages of their own, given back when freed. By default the
//   first such free raises the limit to its size, and later pictures then land in the heap, where the
//   holes they leave stay resident.
void StartDesktopProgram(int, char**, char**) {
    engine::CatchStopSignals();
    mallopt(M_ARENA_MAX, 1);
    constexpr int kOwnPagesFrom = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, kOwnPagesFrom);
}
using PreInitialiser = void (*)(int, char**, char**);
[[gnu::used, gnu::section(".preinit_array")]] const PreInitialiser kStartDesktopProgram = &StartDesktopProgram;

}  // namespace
