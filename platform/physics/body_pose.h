#pragma once
#include "platform/core/math.h"
#include "platform/scene/transform.h"

namespace engine {

/// The world pose a body and its transform last agreed on. A transform that no longer shows it was moved by
/// game code or by its parent, and the body must follow it before the next step.
struct BodyPose {
    Vector2 position;
    float rotation = 0;  // degrees, as the transform holds it

    static BodyPose Of(const Transform& t) { return {t.position().xy(), t.rotation()}; }
    bool operator==(const BodyPose&) const = default;
};

}  // namespace engine
