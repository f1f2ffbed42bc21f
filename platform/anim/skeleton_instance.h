#pragma once
#include <memory>

#include "platform/anim/animation_state.h"
#include "platform/anim/skeleton_pose.h"

namespace engine {

struct SkeletonData;
class UIDrawContext;

/// One shown copy of a shared skeleton: its playback and its current pose, computed from the
/// playback only when that has changed. The scene and interface components both draw through it.
class SkeletonInstance {
public:
    void SetData(std::shared_ptr<const SkeletonData> data);
    const std::shared_ptr<const SkeletonData>& data() const { return m_state.data(); }
    AnimationState& state() { return m_state; }
    const AnimationState& state() const { return m_state; }
    /// The pose at the current playback time, in skeleton space.
    const SkeletonPose& pose();

    /// Draws the visible slots in order; `toCanvas` maps skeleton space to the context's canvas
    /// pixels (origin bottom left), and `tint` multiplies every colour.
    void Draw(UIDrawContext& context, const Affine& toCanvas, Color tint);

private:
    AnimationState m_state;
    SkeletonPose m_pose;
    uint32_t m_posedVersion = 0;
    bool m_posed = false;
};

}  // namespace engine
