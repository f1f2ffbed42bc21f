#pragma once
#include "platform/core/animation_curve.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace engine {
class RectTransform;
}

/// One element of the home screen that slides towards the top and hides itself when a run starts.
/// Each frame of the slide adds a displacement to the element's position, so the distance it covers
/// grows with the frame rate; the element is hidden just after half a second of game time anyway.
class HomeUI : public engine::Component {
public:
    /// The speed profile of the slide; set in the scene.
    engine::AnimationCurve m_animCurve;
    engine::RectTransform* m_tr = nullptr;
    engine::Vector2 m_initPos;
    engine::Vector2 m_targetPos;
    bool m_isMove = false;
    float m_timer = 0;

    void SetMove() { m_isMove = true; }

protected:
    void Start() override;
    void Update() override;
};
