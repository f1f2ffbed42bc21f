#pragma once
#include <span>
#include <vector>

#include "platform/core/affine.h"
#include "platform/core/math.h"

namespace engine {

struct Skeleton;
struct SkeletonAnimationClip;

/// Where every bone is and how every slot looks at one moment of a clip. Sized once per
/// skeleton, so computing a pose each frame allocates nothing.
class SkeletonPose {
public:
    struct BonePose {
        Vector2 position;  // in the parent's space
        float rotation = 0;
        Vector2 scale{1, 1};
        Affine world;  // bone space to skeleton space
    };
    struct SlotPose {
        Color color;
        bool visible = true;
    };

    /// Makes room for the skeleton's bones and slots.
    void Reset(const Skeleton& skeleton);
    /// The setup pose with `clip` (may be null) applied at `time`, and the bones' world maps.
    void Compute(const Skeleton& skeleton, const SkeletonAnimationClip* clip, float time);

    std::span<const BonePose> bones() const { return m_bones; }
    std::span<const SlotPose> slots() const { return m_slots; }

private:
    std::vector<BonePose> m_bones;
    std::vector<SlotPose> m_slots;
};

}  // namespace engine
