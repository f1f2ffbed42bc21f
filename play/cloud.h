#pragma once
#include "platform/scene/component.h"

/// A cloud that drifts slowly from right to left across the view and starts over beyond the right
/// edge, at its own height above the view's bottom edge as it is then. In between it keeps its world
/// height, so it sinks away as the view climbs. Its parent is expected at world x 0.
class Cloud : public engine::Component {
public:
    static constexpr float START_OVER_MARGIN = 2.0f;  // units beyond the view's edges
    static constexpr float MIN_SPEED = 0.1f, MAX_SPEED = 0.5f;

    engine::Transform* m_cameraTr = nullptr;  // set in the scene

    float speed() const { return m_speed; }

protected:
    void Start() override;
    void Update() override;

private:
    void StartOver();

    engine::Transform* m_tr = nullptr;
    float m_speed = 0;
    float m_initY = 0;  // the height as placed in the scene, used as the height above the view's bottom
};
