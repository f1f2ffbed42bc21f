/*
 * Once m_isMove is set, slides one home element by steps worked out from the positions that Start
 * recorded, then deactivates it.
 */
#include "screens/home/home_ui.h"

#include "base/config.h"
#include "platform/core/time.h"
#include "platform/runtime/engine.h"
#include "platform/scene/game_object.h"
#include "platform/ui/rect_transform.h"

void HomeUI::Start() {
    m_tr = gameObject().GetComponent<engine::RectTransform>();
    m_initPos = {0, m_tr->anchoredPosition.y};
    m_targetPos = {0, Config::SCREEN_HEIGHT * 0.5f};
}

void HomeUI::Update() {
    if (!m_isMove) return;
    // Doubling maps the half-second slide onto 0 to 1: at 0.25 s t is 0.5.
    const float t = 2 * m_timer;
    const engine::Vector2 p = m_initPos + (m_targetPos - m_initPos) * engine::math::Clamp01(t);
    const float f = m_animCurve.Evaluate(t);
    m_tr->anchoredPosition = m_tr->anchoredPosition + p * f;
    m_timer += engine().time().deltaTime();
    if (m_timer > 0.5f) {
        m_isMove = false;
        gameObject().SetActive(false);
    }
}
