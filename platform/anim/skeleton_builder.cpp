/*
 * Assembles a skeleton and its clips through chained calls, turning names into indices as it goes.
 * Bones therefore have to be defined before their children and slots, and bones and slots before
 * the clips that key them. A bone, slot or track that cannot be resolved is logged and left out,
 * and the chain carries on. Build hands over the finished data and starts the builder afresh.
 */
#include "platform/anim/skeleton_builder.h"

#include <algorithm>

#include "platform/core/log.h"

namespace engine {

namespace {

void Reject(std::string_view what, std::string_view name, std::string_view why) {
    LogError("skeleton builder: " + std::string(what) + " \"" + std::string(name) +
             "\" skipped: " + std::string(why));
}

// Puts keys in the time order that sampling needs. The sort is stable, so keys at the same time
// stay as written and the last one written takes effect from that time.
template <class Key>
std::vector<Key> Sorted(std::initializer_list<Key> keys) {
    std::vector<Key> sorted(keys);
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Key& a, const Key& b) { return a.time < b.time; });
    return sorted;
}

}  // namespace

SkeletonBuilder::SkeletonBuilder() : m_data(std::make_unique<SkeletonData>()) {}

SkeletonBuilder& SkeletonBuilder::Bone(std::string name, std::string_view parent, Vector2 position,
                                       float rotation, Vector2 scale) {
    Skeleton& s = m_data->skeleton;
    if (s.FindBone(name) >= 0) {
        Reject("bone", name, "the name is taken");
        return *this;
    }
    // An empty parent name makes a root. Any other name has to be found already, which keeps
    // parents ahead of their children in the list.
    int parentIndex = parent.empty() ? -1 : s.FindBone(parent);
    if (!parent.empty() && parentIndex < 0) {
        Reject("bone", name, "no parent bone \"" + std::string(parent) + "\"");
        return *this;
    }
    s.bones.push_back({std::move(name), parentIndex, position, rotation, scale});
    return *this;
}

SkeletonBuilder& SkeletonBuilder::Slot(std::string name, std::string_view bone, const Sprite* sprite) {
    return Slot(std::move(name), bone, Attachment{.sprite = sprite});
}

SkeletonBuilder& SkeletonBuilder::Slot(std::string name, std::string_view bone, Attachment attachment) {
    Skeleton& s = m_data->skeleton;
    int boneIndex = s.FindBone(bone);
    if (s.FindSlot(name) >= 0 || boneIndex < 0) {
        // When both checks fail, the missing bone is the one reported.
        Reject("slot", name, boneIndex < 0 ? "no bone \"" + std::string(bone) + "\"" : "the name is taken");
        return *this;
    }
    s.slots.push_back({.name = std::move(name), .bone = boneIndex, .attachment = attachment});
    return *this;
}

SkeletonBuilder::ClipBuilder SkeletonBuilder::Clip(std::string name, float duration) {
    auto& clips = m_data->clips;
    // Unlike a rejected bone or slot, the clip is still added, so the key calls chained after it
    // fill their own clip instead of changing the first one.
    if (m_data->FindClip(name)) Reject("clip", name, "the name is taken; the first clip keeps it");
    // A negative duration becomes 0.
    clips.push_back({.name = std::move(name), .duration = std::max(0.0f, duration)});
    // Refers to the clip by index because adding further clips may move the vector's elements.
    return ClipBuilder(*this, clips.size() - 1);
}

std::shared_ptr<const SkeletonData> SkeletonBuilder::Build() {
    // The shared pointer takes over ownership and gives read-only access. A ClipBuilder obtained
    // earlier must not be used after this, since its index would then be applied to the new, empty
    // data.
    std::shared_ptr<const SkeletonData> built = std::move(m_data);
    m_data = std::make_unique<SkeletonData>();
    return built;
}

SkeletonAnimationClip& SkeletonBuilder::ClipBuilder::clip() const {
    return m_builder.m_data->clips[m_clip];
}

// Finds the bone's track in this clip or adds one, so translate, rotate and scale keys for one
// bone share a single track. The pointer is good only until another track is added; the callers
// use it at once.
BoneTimeline* SkeletonBuilder::ClipBuilder::BoneTrack(std::string_view bone) {
    int index = m_builder.m_data->skeleton.FindBone(bone);
    if (index < 0) {
        Reject("keys of bone", bone, "no such bone");
        return nullptr;
    }
    auto& tracks = clip().bones;
    auto it =
        std::find_if(tracks.begin(), tracks.end(), [&](const BoneTimeline& t) { return t.bone == index; });
    if (it != tracks.end()) return &*it;
    tracks.push_back({.bone = index});
    return &tracks.back();
}

// Works as BoneTrack does, for the colour and visibility keys of a slot.
SlotTimeline* SkeletonBuilder::ClipBuilder::SlotTrack(std::string_view slot) {
    int index = m_builder.m_data->skeleton.FindSlot(slot);
    if (index < 0) {
        Reject("keys of slot", slot, "no such slot");
        return nullptr;
    }
    auto& tracks = clip().slots;
    auto it =
        std::find_if(tracks.begin(), tracks.end(), [&](const SlotTimeline& t) { return t.slot == index; });
    if (it != tracks.end()) return &*it;
    tracks.push_back({.slot = index});
    return &tracks.back();
}

SkeletonBuilder::ClipBuilder& SkeletonBuilder::ClipBuilder::Translate(
    std::string_view bone, std::initializer_list<Vector2Key> keys) {
    // The new keys replace the earlier ones: a second call for the same bone does not add to the
    // first. The other key methods do likewise.
    if (BoneTimeline* t = BoneTrack(bone)) t->translate = Sorted(keys);
    return *this;
}

SkeletonBuilder::ClipBuilder& SkeletonBuilder::ClipBuilder::Rotate(std::string_view bone,
                                                                   std::initializer_list<FloatKey> keys) {
    if (BoneTimeline* t = BoneTrack(bone)) t->rotate = Sorted(keys);
    return *this;
}

SkeletonBuilder::ClipBuilder& SkeletonBuilder::ClipBuilder::Scale(std::string_view bone,
                                                                  std::initializer_list<Vector2Key> keys) {
    if (BoneTimeline* t = BoneTrack(bone)) t->scale = Sorted(keys);
    return *this;
}

SkeletonBuilder::ClipBuilder& SkeletonBuilder::ClipBuilder::Tint(std::string_view slot,
                                                                 std::initializer_list<ColorKey> keys) {
    if (SlotTimeline* t = SlotTrack(slot)) t->color = Sorted(keys);
    return *this;
}

SkeletonBuilder::ClipBuilder& SkeletonBuilder::ClipBuilder::Visible(
    std::string_view slot, std::initializer_list<VisibilityKey> keys) {
    if (SlotTimeline* t = SlotTrack(slot)) t->visible = Sorted(keys);
    return *this;
}

SkeletonBuilder::ClipBuilder& SkeletonBuilder::ClipBuilder::Event(float time, std::string name) {
    auto& events = clip().events;
    // After the events at the same time, so those fire in the order they were defined.
    auto at = std::upper_bound(events.begin(), events.end(), time,
                               [](float t, const TimelineEvent& e) { return t < e.time; });
    // Inserting in place keeps the events sorted whatever the order of the calls: with events at
    // 0.2 and 0.8, one at 0.5 goes between them.
    events.insert(at, {time, std::move(name)});
    return *this;
}

}  // namespace engine
