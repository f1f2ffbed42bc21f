#pragma once
#include <memory>

#include "platform/anim/skeleton_instance.h"
#include "platform/render/world_renderer.h"

namespace engine {

/// A skeleton drawn in the world at its object's placement (one skeleton unit is one world unit),
/// played on game time.
class SkeletonAnimation : public WorldRenderer {
public:
    SkeletonAnimation() = default;
    explicit SkeletonAnimation(std::shared_ptr<const SkeletonData> data) { SetSkeletonData(std::move(data)); }

    /// Multiplies the colour of every attachment.
    Color color = Color::White();

    void SetSkeletonData(std::shared_ptr<const SkeletonData> data) { m_skeleton.SetData(std::move(data)); }
    const std::shared_ptr<const SkeletonData>& skeletonData() const { return m_skeleton.data(); }
    AnimationState& state() { return m_skeleton.state(); }
    /// The current pose in skeleton space; the object's transform places it in the world.
    const SkeletonPose& pose() { return m_skeleton.pose(); }

    void Draw(WorldDrawContext& context) override;

protected:
    void Update() override;

private:
    SkeletonInstance m_skeleton;
};

}  // namespace engine
