/*
 * Turns playback state into a pose and the pose into draw calls. Draw asks pose() for the bones
 * and slots, which recomputes them only when the playback version has moved on, then paints each
 * visible slot through its bone's map.
 */
#include "platform/anim/skeleton_instance.h"

#include <cmath>

#include "platform/anim/skeleton_data.h"
#include "platform/ui/graphic.h"

namespace engine {

namespace {

constexpr int kEllipseSegments = 24;

void DrawAttachment(UIDrawContext& context, const Attachment& a, const Affine& m, Color color) {
    if (a.sprite) {
        Vector2 size = a.sprite->worldSize();
        // The pivot is a fraction of the size and lands on the local origin: a 2 by 4 sprite with
        // pivot (0.5, 0.5) starts at (-1, -2).
        Rect local{-a.sprite->pivot.x * size.x, -a.sprite->pivot.y * size.y, size.x, size.y};
        context.DrawRect(a.sprite, m, local, color);
        return;
    }
    Vector2 half = a.size * 0.5f;
    if (a.shape == Attachment::Shape::Rectangle) {
        context.DrawRect(nullptr, m, {-half.x, -half.y, a.size.x, a.size.y}, color);
        return;
    }
    const Vector2 uv[3] = {};
    Vector2 previous{half.x, 0};
    // A fan of 24 triangles around the centre, 15 degrees each; the last step reaches the full
    // circle and closes the shape.
    for (int i = 1; i <= kEllipseSegments; ++i) {
        float angle = 2 * math::kPi * float(i) / kEllipseSegments;
        Vector2 next{half.x * std::cos(angle), half.y * std::sin(angle)};
        const Vector2 p[3] = {{0, 0}, previous, next};
        context.DrawTriangle(nullptr, m, p, uv, color);
        previous = next;
    }
}

}  // namespace

// The pose is sized before data is moved into the playback, which leaves the pointer empty.
// Clearing m_posed forces a new pose even if the version happens to equal the old one.
void SkeletonInstance::SetData(std::shared_ptr<const SkeletonData> data) {
    if (data)
        m_pose.Reset(data->skeleton);
    else
        m_pose = {};
    m_state.SetData(std::move(data));
    m_posed = false;
}

const SkeletonPose& SkeletonInstance::pose() {
    const SkeletonData* data = m_state.data().get();
    if (data && (!m_posed || m_posedVersion != m_state.version())) {
        m_pose.Compute(data->skeleton, m_state.currentClip(), m_state.time());
        m_posedVersion = m_state.version();
        m_posed = true;
    }
    return m_pose;
}

void SkeletonInstance::Draw(UIDrawContext& context, const Affine& toCanvas, Color tint) {
    const SkeletonData* data = m_state.data().get();
    if (!data) return;
    const SkeletonPose& p = pose();
    const auto& slots = data->skeleton.slots;
    for (size_t i = 0; i < slots.size(); ++i) {
        const SkeletonPose::SlotPose& look = p.slots()[i];
        if (!look.visible) continue;
        const Attachment& a = slots[i].attachment;
        Color color = tint * look.color * a.color;
        if (color.a <= 0) continue;
        // The rightmost map applies first: attachment to bone, bone to skeleton, skeleton to
        // canvas.
        Affine m =
            toCanvas * p.bones()[size_t(slots[i].bone)].world * Affine::TRS(a.offset, a.rotation, a.scale);
        DrawAttachment(context, a, m, color);
    }
}

}  // namespace engine
