/*
 * Steers the view in two modes, of which Update runs one per frame: the glide up after a landing
 * and the one-second game-over framing, which wins if both are on. SetMove and SetGameOver only
 * record a goal and raise a flag. They share m_targetY, which is the centre's final height for the
 * glide but lies SCREEN_RECT_Y below it for the framing.
 */
#include "play/play_camera.h"

#include <algorithm>

#include "base/config.h"
#include "base/game_manager.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "platform/runtime/engine.h"
#include "platform/scene/transform.h"

namespace {
// The view's half-height during play and when zoomed out for the game-over framing.
constexpr float kPlaySize = Config::SCREEN_HALF_RECT_Y;
constexpr float kGameOverSize = PlayCamera::GAME_OVER_SIZE;
// The view's centre settles this far above Pello's landing height: half the view less one carpet step.
constexpr float kFollowAbove = Config::SCREEN_HALF_RECT_Y - Config::CARPET_Y;
// The side boxes sit this far outside the view's edges.
constexpr float kSideBoxMargin = 0.8f;
}  // namespace

void PlayCamera::Start() {
    m_tr = &transform();
    float width = GameManager::Instance().ScreenRectX();
    m_gameOverTr[0]->SetLocalPosition({0, -Config::SCREEN_HALF_RECT_Y, 0});
    float side = width * 0.5f + kSideBoxMargin;
    m_gameOverTr[1]->SetLocalPosition({-side, 0, 0});
    m_gameOverTr[2]->SetLocalPosition({side, 0, 0});
    GameManager::Instance().SetFadeInOutPosition(m_tr->position());
}

void PlayCamera::SetMove(float targetY) {
    float target = targetY + kFollowAbove;
    // A landing that would pull the view down is dropped, and a glide already running keeps its
    // own target.
    if (transform().position().y > target) return;
    m_targetY = target;
    m_isMove = true;
}

void PlayCamera::SetGameOver(float targetY) {
    // A glide left on would resume as soon as the framing ends.
    m_isMove = false;
    m_targetY = targetY;
    m_initPos = transform().position();
    m_isGameover = true;
    m_timer = 0;
}

void PlayCamera::FrameTheClimb() {
    const float top = transform().position().y + kPlaySize;
    // Update adds SCREEN_RECT_Y back, so it is taken off here. The centre sinks by as much as the
    // half-height grows, which holds the top edge still: from 5.68 to 9.8, a centre at 10 ends at
    // 5.88 and the top stays at 15.68.
    SetGameOver(top - kGameOverSize - Config::SCREEN_RECT_Y);
}

void PlayCamera::Update() {
    float dt = engine().time().deltaTime();
    if (m_isGameover) {
        float t = m_timer;
        float blend = std::clamp(m_animCurve.Evaluate(t), 0.0f, 1.0f);
        m_camera->orthographicSize = kPlaySize + (kGameOverSize - kPlaySize) * blend;
        engine::Vector3 now = m_tr->position();
        engine::Vector3 goal{now.x, m_targetY + Config::SCREEN_RECT_Y, now.z};
        m_tr->SetPosition(m_initPos + (goal - m_initPos) * blend);
        m_timer += dt;
        // Here t is the time before this frame's step, so the last frame has already blended at a
        // curve time of 1 or more.
        if (t >= 1) {
            m_camera->orthographicSize = kGameOverSize;
            m_isGameover = false;
        }
    } else if (m_isMove) {
        engine::Vector3 p = m_tr->position();
        p.y += MOVE_SPEED * dt;
        if (p.y >= m_targetY) {
            m_isMove = false;
            p.y = m_targetY;
            m_tr->SetPosition(p);
            GameManager::Instance().SetFadeInOutPosition(p);
            return;
        }
        m_tr->SetPosition(p);
    }
}
