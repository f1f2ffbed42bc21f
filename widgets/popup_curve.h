#pragma once
#include <array>

#include "platform/core/animation_curve.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

/// The motion of a popup panel: it rises from below the screen when its object is shown and drops
/// away when closed, each along its own curve, in 0.3 s of real time so that it also moves while the
/// game is paused. The panel's local position is its anchored position.
class PopupCurve : public engine::Component {
public:
    bool m_isOpen = false;
    bool m_isClose = false;
    engine::RectTransform* m_tr = nullptr;
    engine::Vector3 m_initPos;
    float m_moveTimer = 0;
    float m_moveTime = 0.3f;
    /// 0 opens, 1 closes: elapsed fraction of the motion to fraction of the travel; set in the scene.
    std::array<engine::AnimationCurve, 2> m_animCurve;
    /// When the closing ends, hide the parent object too; set in the scene.
    bool m_isParentFalse = false;
    /// Whether the panel stays shown when it is created; set in the scene.
    bool m_isAwakeActive = false;
    /// When set, the panel's buttons take no tap or key until its opening has ended, so that a tap meant
    /// for what was there before cannot press a button flying in; set in the scene.
    engine::CanvasGroup* m_inputGroup = nullptr;

    /// Asks for the closing motion; a close asked for during the opening runs once that has ended.
    void ClosePopup() { m_isClose = true; }
    /// Shows the panel and starts its opening afresh, also when it was still shown and closing.
    void ShowPopup();

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void SetLocalPosition(engine::Vector3 position);
    void SetArrived(bool arrived);
};
