#include "platform/anim/skeleton_animation.h"

#include "platform/core/time.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "platform/ui/graphic.h"

namespace engine {

void SkeletonAnimation::Update() {
    m_skeleton.state().Update(world().time().deltaTime());
}

void SkeletonAnimation::Draw(WorldDrawContext& context) {
    // The view as a map to canvas pixels (y up), so world and interface skeletons share one drawing path.
    const WorldView& v = context.view();
    float ppu = v.pixelsPerUnit;
    Affine worldToCanvas{
        ppu, 0, 0, ppu, v.screenWidth * 0.5f - v.center.x * ppu, v.screenHeight * 0.5f - v.center.y * ppu};
    UIDrawContext canvas(context.list(), v.screenHeight);
    m_skeleton.Draw(canvas, worldToCanvas * transform().localToWorldMatrix(), color);
}

}  // namespace engine
