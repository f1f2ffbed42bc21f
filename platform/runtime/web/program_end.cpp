#include "platform/runtime/program_end.h"

#include <emscripten.h>

namespace engine {

int EndProgram(int status) {
    emscripten_force_exit(status);
    return status;  // not reached: the program has ended
}

}  // namespace engine
