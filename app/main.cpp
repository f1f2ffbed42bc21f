#include <malloc.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/command_line.h"
#include "app/output_file_check.h"
#include "app/quoted_text.h"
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

int main(int argc, char** argv) {
    // One heap for every thread: the picture workers' drawing at start-up would otherwise leave megabytes
    // in arenas of their own, freed but held for the rest of the session.
    mallopt(M_ARENA_MAX, 1);
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = ParseCommandLine(args, error);
    if (!options) {
        std::fprintf(stderr, "pello: %s\n", error.c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(UsageText().c_str(), stdout);
        return 0;
    }
    // Files written during or after the session are checked now, so a long run does not end in a
    // write that was bound to fail.
    for (auto [file, what] : {std::pair{&options->screenshot, "the screenshot"},
                              std::pair{&options->frameLog, "the frame log"}}) {
        if (file->empty()) continue;
        if (std::string why = WhyFileCannotBeWritten(*file); !why.empty()) {
            std::fprintf(stderr, "pello: cannot write %s %s: %s\n", what, Quoted(*file).c_str(), why.c_str());
            return 2;
        }
    }
    return Application(*options).Run();
}
