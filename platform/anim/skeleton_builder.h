#pragma once
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "platform/anim/skeleton_data.h"

namespace engine {

/// Defines a rig and its clips in code:
///
///     SkeletonBuilder b;
///     b.Bone("root");
///     b.Bone("body", "root", {0, 0.3f});
///     b.Slot("body", "body", bodySprite);
///     b.Slot("eye", "body", {.shape = Attachment::Shape::Ellipse, .size = {0.1f, 0.1f}, .offset = {0.1f,
///     0.2f}}); b.Clip("jump", 0.4f).Rotate("body", {{0, 0}, {0.2f, -40, Ease::Out}, {0.4f, 0}}).Event(0.4f,
///     "land"); std::shared_ptr<const SkeletonData> data = b.Build();
///
/// Names that refer to nothing (a parent, a bone or a slot not defined yet, a name used twice)
/// are logged as errors and the definition is skipped, so a typo shows and nothing breaks.
class SkeletonBuilder {
public:
    /// Adds keys to one clip; keys may be given in any order.
    class ClipBuilder {
    public:
        ClipBuilder& Translate(std::string_view bone, std::initializer_list<Vector2Key> keys);
        ClipBuilder& Rotate(std::string_view bone, std::initializer_list<FloatKey> keys);
        ClipBuilder& Scale(std::string_view bone, std::initializer_list<Vector2Key> keys);
        ClipBuilder& Tint(std::string_view slot, std::initializer_list<ColorKey> keys);
        ClipBuilder& Visible(std::string_view slot, std::initializer_list<VisibilityKey> keys);
        ClipBuilder& Event(float time, std::string name);

    private:
        friend class SkeletonBuilder;
        ClipBuilder(SkeletonBuilder& builder, size_t clip) : m_builder(builder), m_clip(clip) {}
        SkeletonAnimationClip& clip() const;
        BoneTimeline* BoneTrack(std::string_view bone);
        SlotTimeline* SlotTrack(std::string_view slot);

        SkeletonBuilder& m_builder;
        size_t m_clip;
    };

    SkeletonBuilder();

    /// A bone under `parent` (none for a root) in its setup pose.
    SkeletonBuilder& Bone(std::string name, std::string_view parent = {}, Vector2 position = {},
                          float rotation = 0, Vector2 scale = {1, 1});
    /// A slot on `bone`, drawn after the slots defined before it.
    SkeletonBuilder& Slot(std::string name, std::string_view bone, const Sprite* sprite);
    SkeletonBuilder& Slot(std::string name, std::string_view bone, Attachment attachment);
    /// A new clip of `duration` seconds; the returned builder stays valid while this one lives.
    ClipBuilder Clip(std::string name, float duration);

    /// The finished rig; the builder is empty afterwards.
    std::shared_ptr<const SkeletonData> Build();

private:
    std::unique_ptr<SkeletonData> m_data;
};

}  // namespace engine
