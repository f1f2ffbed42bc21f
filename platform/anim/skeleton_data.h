#pragma once
#include <string_view>
#include <vector>

#include "platform/anim/skeleton.h"
#include "platform/anim/skeleton_animation_clip.h"

namespace engine {

/// A rig and its animations, made once and shared read-only by every instance that shows it
/// (std::shared_ptr<const SkeletonData>).
struct SkeletonData {
    Skeleton skeleton;
    std::vector<SkeletonAnimationClip> clips;

    /// The named clip, or null when there is none.
    const SkeletonAnimationClip* FindClip(std::string_view name) const;
};

}  // namespace engine
