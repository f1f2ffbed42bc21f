#pragma once
#include "platform/core/random.h"

namespace engine {

/// The generator of the engine running on this thread (seeded by --seed), or one of the thread's own when
/// no engine runs on it.
Random& SharedRandom();
/// The engine installs its generator here while it lives; nullptr restores the process-wide one.
void SetSharedRandom(Random* random);

}  // namespace engine
