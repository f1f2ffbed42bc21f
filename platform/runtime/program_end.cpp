/*
 * Hands the status straight back for main to return it.
 */
#include "platform/runtime/program_end.h"

namespace engine {

int EndProgram(int status) {
    return status;
}

}  // namespace engine
