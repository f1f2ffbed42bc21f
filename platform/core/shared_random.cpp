/*
 * Hands out the installed generator, which is not owned here, or a function-local fallback.
 */
#include "platform/core/shared_random.h"

namespace engine {

namespace {
Random* g_current = nullptr;
}

Random& SharedRandom() {
    static Random fallback;
    return g_current ? *g_current : fallback;
}

void SetSharedRandom(Random* random) {
    g_current = random;
}

}  // namespace engine
