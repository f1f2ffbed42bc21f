#include "platform/core/shared_random.h"

namespace engine {

namespace {
// The running engine's, per thread as the engine itself is.
thread_local Random* g_current = nullptr;
}

Random& SharedRandom() {
    thread_local Random fallback;
    return g_current ? *g_current : fallback;
}

void SetSharedRandom(Random* random) {
    g_current = random;
}

}  // namespace engine
