#pragma once
#include "platform/scene/component.h"

/// Turns its object steadily about its pivot on real time, so the loading indicator keeps turning
/// while the game is paused too.
class LoadingSpinner : public engine::Component {
public:
    /// Degrees a second, clockwise.
    float m_degreesPerSecond = 300;

protected:
    void Update() override;
};
