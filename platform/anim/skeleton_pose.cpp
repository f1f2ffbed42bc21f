/*
 * Computes a pose in three passes: copy the setup pose, apply the clip's timelines to it, then
 * compose each bone's map with its parent's. Starting from the setup pose each time keeps clip
 * offsets from piling up between calls.
 */
#include "platform/anim/skeleton_pose.h"

#include "platform/anim/skeleton.h"
#include "platform/anim/skeleton_animation_clip.h"

namespace engine {

void SkeletonPose::Reset(const Skeleton& skeleton) {
    m_bones.assign(skeleton.bones.size(), {});
    m_slots.assign(skeleton.slots.size(), {});
}

// Reset must have run for this same skeleton, since the loops use the stored sizes to index its
// bones and slots.
void SkeletonPose::Compute(const Skeleton& skeleton, const SkeletonAnimationClip* clip, float time) {
    for (size_t i = 0; i < m_bones.size(); ++i) {
        const Bone& b = skeleton.bones[i];
        m_bones[i].position = b.position;
        m_bones[i].rotation = b.rotation;
        m_bones[i].scale = b.scale;
    }
    for (size_t i = 0; i < m_slots.size(); ++i)
        m_slots[i] = {skeleton.slots[i].color, skeleton.slots[i].visible};

    if (clip) {
        for (const BoneTimeline& t : clip->bones) {
            BonePose& p = m_bones[size_t(t.bone)];
            // Translation and rotation add to the setup pose while scale multiplies it: a bone set
            // at rotation 10 with a sampled -40 ends at -30.
            p.position += Sample(t.translate, time, Vector2{});
            p.rotation += Sample(t.rotate, time, 0.0f);
            Vector2 s = Sample(t.scale, time, Vector2{1, 1});
            p.scale = {p.scale.x * s.x, p.scale.y * s.y};
        }
        for (const SlotTimeline& t : clip->slots) {
            SlotPose& p = m_slots[size_t(t.slot)];
            p.color = p.color * Sample(t.color, time, Color::White());
            // Visibility replaces the setup value, unlike colour, which multiplies it.
            p.visible = Sample(t.visible, time, p.visible);
        }
    }

    // Parents come before their children, so one pass in order composes every chain.
    for (size_t i = 0; i < m_bones.size(); ++i) {
        BonePose& p = m_bones[i];
        Affine local = Affine::TRS(p.position, p.rotation, p.scale);
        int parent = skeleton.bones[i].parent;
        p.world = parent >= 0 ? m_bones[size_t(parent)].world * local : local;
    }
}

}  // namespace engine
