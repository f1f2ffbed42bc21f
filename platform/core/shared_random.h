#pragma once
#include "platform/core/random.h"

namespace engine {

/// The running engine's generator (seeded by --seed), or a process-wide one when no engine runs.
Random& SharedRandom();
/// The engine installs its generator here while it lives; nullptr restores the process-wide one.
void SetSharedRandom(Random* random);

}  // namespace engine
