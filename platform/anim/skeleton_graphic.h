#pragma once
#include <memory>

#include "platform/anim/skeleton_instance.h"
#include "platform/ui/graphic.h"

namespace engine {

/// A skeleton drawn in the user interface: its origin sits at its rectangle's pivot, and one
/// skeleton unit is `pixelsPerUnit` canvas pixels. The graphic's colour tints it.
class SkeletonGraphic : public Graphic {
public:
    SkeletonGraphic() = default;
    explicit SkeletonGraphic(std::shared_ptr<const SkeletonData> data) { SetSkeletonData(std::move(data)); }

    float pixelsPerUnit = 100;
    /// Plays on real time, so the animation goes on while the game is paused.
    bool useUnscaledTime = false;

    void SetSkeletonData(std::shared_ptr<const SkeletonData> data) { m_skeleton.SetData(std::move(data)); }
    const std::shared_ptr<const SkeletonData>& skeletonData() const { return m_skeleton.data(); }
    AnimationState& state() { return m_skeleton.state(); }
    const SkeletonPose& pose() { return m_skeleton.pose(); }

    void DrawUI(UIDrawContext& context, const RectTransform& rect) override;

protected:
    void Update() override;

private:
    SkeletonInstance m_skeleton;
};

}  // namespace engine
