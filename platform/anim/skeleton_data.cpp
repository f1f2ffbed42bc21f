/*
 * Finds a clip by linear search; the first of several equal names wins.
 */
#include "platform/anim/skeleton_data.h"

namespace engine {

const SkeletonAnimationClip* SkeletonData::FindClip(std::string_view name) const {
    for (const SkeletonAnimationClip& clip : clips)
        if (clip.name == name) return &clip;
    return nullptr;
}

}  // namespace engine
