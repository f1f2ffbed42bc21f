#include "widgets/popup_curve.h"

#include "base/config.h"
#include "platform/core/time.h"
#include "platform/render/display.h"
#include "platform/runtime/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"

void PopupCurve::Awake() {
    m_tr = gameObject().GetComponent<engine::RectTransform>();
    m_initPos = {0, -float(Config::SCREEN_HEIGHT), 0};
    gameObject().SetActive(m_isAwakeActive);
}

void PopupCurve::OnEnable() {
    m_isOpen = true;
    // A motion cut short by hiding the panel must not make the next opening start part-way, nor a
    // close asked for before it was hidden close the panel again as soon as it has opened.
    m_isClose = false;
    m_moveTimer = 0;
    SetLocalPosition(m_initPos);
    SetArrived(false);
}

void PopupCurve::ShowPopup() {
    if (gameObject().activeSelf())
        OnEnable();
    else
        gameObject().SetActive(true);
}

void PopupCurve::Update() {
    const float realDelta = engine().time().unscaledDeltaTime();
    if (m_isOpen) {
        const float c = m_animCurve[0].Evaluate(m_moveTimer / m_moveTime);
        SetLocalPosition(m_initPos + engine::Vector3{0, 1, 0} * (c * float(Config::SCREEN_HEIGHT)));
        m_moveTimer += realDelta;
        if (m_moveTimer >= m_moveTime) {
            m_moveTimer = 0;
            SetLocalPosition({0, 0, 0});
            m_isOpen = false;
            SetArrived(true);
        }
    } else if (m_isClose) {
        // The drop covers the whole rendered screen, which may be taller than the reference one.
        const float c = m_animCurve[1].Evaluate(m_moveTimer / m_moveTime);
        SetLocalPosition(engine::Vector3{0, -(c * float(engine().graphics().height())), 0});
        m_moveTimer += realDelta;
        if (m_moveTimer >= m_moveTime) {
            m_moveTimer = 0;
            SetLocalPosition(m_initPos);
            m_isClose = false;
            gameObject().SetActive(false);
            if (m_isParentFalse)
                if (engine::Transform* parent = transform().parent()) parent->gameObject().SetActive(false);
        }
    }
}

void PopupCurve::SetLocalPosition(engine::Vector3 position) {
    if (m_tr) m_tr->anchoredPosition = position.xy();
}

void PopupCurve::SetArrived(bool arrived) {
    if (m_inputGroup) m_inputGroup->interactable = arrived;
}
