/*
 * Moves the skeleton's playback on at each update; drawing scales skeleton units to pixels first
 * and then applies the rectangle's transform to reach the canvas.
 */
#include "platform/anim/skeleton_graphic.h"

#include "platform/core/time.h"
#include "platform/scene/world.h"
#include "platform/ui/rect_transform.h"

namespace engine {

void SkeletonGraphic::Update() {
    Time& time = world().time();
    m_skeleton.state().Update(useUnscaledTime ? time.unscaledDeltaTime() : time.deltaTime());
}

void SkeletonGraphic::DrawUI(UIDrawContext& context, const RectTransform& rect) {
    m_skeleton.Draw(context, rect.localToCanvas() * Affine::TRS({0, 0}, 0, {pixelsPerUnit, pixelsPerUnit}),
                    color);
}

}  // namespace engine
