#pragma once
#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace engine {

/// An orthographic camera looking at the xy plane; the view is 2 × orthographicSize units high.
class Camera : public Component {
public:
    float orthographicSize = 5.68f;
    Color backgroundColor = Color::Black();

    /// World point under a point in rendering pixels (origin bottom left).
    Vector2 ScreenToWorldPoint(Vector2 screen) const;
    Vector2 WorldToScreenPoint(Vector2 worldPoint) const;
};

}  // namespace engine
