/*
 * Drifts by local position but restarts by world position, drawing a new speed for each pass.
 */
#include "play/cloud.h"

#include "base/config.h"
#include "base/game_manager.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/runtime/engine.h"
#include "platform/scene/transform.h"

void Cloud::Start() {
    m_tr = &transform();
    // Read before StartOver, which moves the object: afterwards the height placed in the scene
    // would be lost.
    m_initY = m_tr->position().y;
    StartOver();
}

void Cloud::Update() {
    engine::Vector3 p = m_tr->localPosition();
    p.x -= m_speed * engine().time().deltaTime();
    m_tr->SetLocalPosition(p);
    if (p.x < -START_OVER_MARGIN) StartOver();
}

void Cloud::StartOver() {
    m_speed = engine().random().Range(MIN_SPEED, MAX_SPEED);
    float viewBottom = m_cameraTr->position().y - Config::SCREEN_HALF_RECT_Y;
    m_tr->SetPosition({GameManager::Instance().ScreenRectX() + START_OVER_MARGIN, viewBottom + m_initY, 0});
}
