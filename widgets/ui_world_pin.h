#pragma once
#include "platform/scene/component.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

/// Keeps a world-drawn object (a particle effect) over the middle of an interface element. Put under
/// that element, it is shown and hidden with it, and it follows the view as the camera moves.
class UIWorldPin : public engine::Component {
public:
    engine::Camera* m_camera = nullptr;         // set in the scene
    engine::RectTransform* m_target = nullptr;  // set in the scene

protected:
    void LateUpdate() override;
};
