#pragma once
#include <memory>

namespace engine {
struct SkeletonData;
}

/// The badge on the more-games button: "new" (a pulsing seal) for new promotions, "bang" (a bouncing
/// exclamation mark) on Fridays, and "none", which shows nothing.
std::shared_ptr<const engine::SkeletonData> MakeOurGamesBadgeRig();
