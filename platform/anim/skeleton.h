#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/texture.h"

namespace engine {

/// A joint of the rig in its setup pose, placed in its parent's space (skeleton units, degrees).
struct Bone {
    std::string name{};
    int parent = -1;  // an earlier bone's index; -1 for a root
    Vector2 position{};
    float rotation = 0;
    Vector2 scale{1, 1};
};

/// What a slot shows, placed in its bone's space: a sprite, or without one a flat shape of `size`
/// centred on the placement.
struct Attachment {
    enum class Shape { Rectangle, Ellipse };
    const Sprite* sprite = nullptr;
    Shape shape = Shape::Rectangle;
    Vector2 size{1, 1};
    Vector2 offset{};
    float rotation = 0;
    Vector2 scale{1, 1};
    Color color = Color::White();
};

/// A place on a bone where an attachment is drawn, with a colour and visibility that clips key.
struct Slot {
    std::string name{};
    int bone = 0;
    Attachment attachment;
    Color color = Color::White();
    bool visible = true;
};

/// Bones, parents before children, and slots in drawing order (first drawn first).
struct Skeleton {
    std::vector<Bone> bones;
    std::vector<Slot> slots;

    /// The index of the named bone or slot; -1 when there is none.
    int FindBone(std::string_view name) const;
    int FindSlot(std::string_view name) const;
};

}  // namespace engine
