/*
 * Moves a carpet from hanging still to sliding, perhaps rolling over, and flying off. Init resets
 * it for a new place in the column, SetLanding starts the slide and SetIsLeave ends it. Update
 * picks the frame's travel from the flags these set, and m_dir serves sliding, rolling and leaving
 * alike. A pooled carpet comes back through Init, so state that belongs to one flight has to be
 * reset there.
 */
#include "play/carpet.h"

#include <algorithm>
#include <string>

#include "base/game_manager.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/fx/particle_system.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/capsule_collider_2d.h"
#include "platform/runtime/engine.h"
#include "platform/scene/game_object.h"
#include "play/particle_play_in_parent.h"
#include "play/play_scene.h"

using CustomEnum::CarpetDirection;
using CustomEnum::CarpetType;

namespace {
// Made once: the animation calls take names as strings, and these are too long to live without the heap.
const std::string kBlueIdle = "blue_idle";
const std::string kRedIdle = "red_idle";
const std::string kRedRollLeft = "red_idle_roll_left";
const std::string kRedRollRight = "red_idle_roll_right";
}  // namespace

// Must run before Init, which positions through m_tr and takes its range from m_screenHarfX.
void Carpet::Awake() {
    m_tr = &transform();
    m_carpetSpeed = Config::CARPET_BASIC_SPEED;
    m_screenHarfX = GameManager::Instance().ScreenRectX() * 0.5f;
}

void Carpet::Init(int index, int carpetStep, bool isFirst, bool isShowCreate) {
    m_isMove = false;
    m_isLeave = false;
    m_isRoll = false;
    m_carpetIndex = index;

    engine::Random& random = engine().random();
    // With a half width of 3.2 the centre lies at most 1.48 from the middle: 3.2 less 1.72.
    float magnitude = random.Range(0.0f, m_screenHarfX - CARPET_WIDTH);
    float x = random.Range(0, 2) == 0 ? -magnitude : magnitude;
    float y = float(index) * Config::CARPET_Y;
    m_tr->SetLocalPosition({x, y, 0});
    m_initY = y;
    m_carpetBox->SetEnabled(true);

    if (isFirst) {
        m_type = CarpetType::NORMAL;
        m_potionObj->SetActive(false);
    } else {
        int madRate = std::min(carpetStep + Config::CARPET_MAD_MIN_RATE, Config::CARPET_MAD_MAX_RATE);
        m_type = random.Range(0, 100) < madRate ? CarpetType::MAD : CarpetType::NORMAL;
        bool hasPotion = random.Range(0, 100) < Config::POTION_RATE;
        m_potionObj->SetActive(hasPotion);
        m_potionBox->SetEnabled(hasPotion);
    }
    if (!isFirst && isShowCreate) m_carpetImageObj->SetActive(false);

    m_carpetSpine->state().SetAnimation(0, m_type == CarpetType::NORMAL ? kBlueIdle : kRedIdle, true);
    m_dir = random.Range(0, 2) == 0 ? CarpetDirection::LEFT : CarpetDirection::RIGHT;
    SetSpeed(carpetStep);
    GameOverBoxEnable(true);
    // A carpet back from the pool must not go on blowing the wind of its last flight.
    if (m_leaveParticle)
        m_leaveParticle->Stop(true, engine::ParticleSystem::StopBehavior::StopEmittingAndClear);
}

void Carpet::SetSpeed(int carpetStep) {
    engine::Random& random = engine().random();
    int a = random.Range(1, 21);
    float v = float(a) - (float(carpetStep) * -Config::CARPET_STEP_Y + Config::CARPET_STEP_X);
    if (random.Range(0, 2) == 0) v = -v;
    // With v = 10 the speed is the basic one plus 0.75; v = -10 would fall below it and is raised
    // to the basic speed. As the sign is flipped at random, a nonzero v has an even chance of
    // ending at exactly the basic speed.
    m_carpetSpeed = std::max(Config::CARPET_BASIC_SPEED, v * 0.1f * 0.75f + Config::CARPET_BASIC_SPEED);
}

void Carpet::Update() {
    float dt = engine().time().deltaTime();
    if (m_isMove) {
        engine::Vector3 p = m_tr->localPosition();
        p.x += DirSign() * m_carpetSpeed * dt;
        m_tr->SetLocalPosition(p);
        // Tested after the move: the carpet may pass the turning point by one frame's travel.
        float limit = m_screenHarfX - CARPET_HARF_W;
        // Direction counts as well as place. With the limit at 2.34, a normal carpet at 2.36 turns
        // left; if the next frame still finds it at 2.35, it is heading inward and does not turn
        // back.
        bool pastEdge = (m_dir == CarpetDirection::RIGHT && p.x > limit) ||
                        (m_dir == CarpetDirection::LEFT && p.x < -limit);
        if (pastEdge) {
            if (m_type == CarpetType::NORMAL)
                m_dir = m_dir == CarpetDirection::RIGHT ? CarpetDirection::LEFT : CarpetDirection::RIGHT;
            else if (!m_isRoll)
                SetRollCarpet();
        }
    } else if (m_isLeave) {
        engine::Vector3 p = m_tr->localPosition();
        p.x += DirSign() * Config::CARPET_LEAVE_SPEED * dt;
        m_tr->SetLocalPosition(p);
    }

    if (m_isBounce) {
        engine::Vector3 p = m_tr->localPosition();
        p.y -= m_bounceAccel * dt;
        m_bounceAccel -= 0.5f;
        if (p.y >= m_initY) {
            p = {p.x, m_initY, 0};
            m_isBounce = false;
            m_bounceAccel = Config::CARPET_BOUNCE;
        }
        m_tr->SetLocalPosition(p);
    }
}

void Carpet::SetRollCarpet() {
    // Stops the slide, so Update holds the carpet at the edge until SetIsLeave sends it off.
    m_isMove = false;
    m_carpetSpine->state().SetAnimation(0, m_dir == CarpetDirection::RIGHT ? kRedRollRight : kRedRollLeft,
                                        false);
    m_isRoll = true;
    m_potionObj->SetActive(false);
    if (PlayScene* playScene = PlayScene::Instance()) playScene->MadStop();
}

void Carpet::SetLanding(engine::Vector3 playerPos, bool isFirst) {
    if (!isFirst) {
        // Lifted out to the field, so the dust stays where Pello touched down while the carpet slides on.
        m_landingParticleTr->SetPosition(playerPos);
        m_landingParticle->ShowParticle(m_tr->parent(), m_tr);
    }
    m_isMove = true;
    // The rider now stands on the carpet and must not be caught by its burning ends.
    GameOverBoxEnable(false);
}

void Carpet::GameOverBoxEnable(bool isEnable) {
    for (engine::BoxCollider2D* box : m_gameOverBox) box->SetEnabled(isEnable);
}

void Carpet::SetMadDir(float upCarpetX, float riderWorldX) {
    if (m_type != CarpetType::MAD) return;
    // Brings the rider into local x, where upCarpetX is given. A carpet at local 1.0 and world 1.5
    // with its rider at world 1.2 puts him at 0.7, so a target at 0.9 sends it right.
    const float riderX = m_tr->localPosition().x + (riderWorldX - m_tr->position().x);
    m_dir = riderX <= upCarpetX ? CarpetDirection::RIGHT : CarpetDirection::LEFT;
}

void Carpet::PlayPotionEffect() {
    m_potionParticle->ShowParticle(m_tr->parent(), m_tr);
}

void Carpet::ShowCreate() {
    // A picture already showing, as Init leaves the first carpet's, needs no entrance.
    if (m_carpetImageObj->activeSelf()) return;
    m_createParticle->Play(true);
    Invoke(&Carpet::InvokeShowCreate2, 0.3f);
}

void Carpet::InvokeShowCreate2() {
    m_carpetImageObj->SetActive(true);
}

void Carpet::SetIsLeave(bool value) {
    m_isLeave = value;
    // Update tests m_isMove first, so it has to be cleared for the leaving branch to run.
    m_isMove = false;
    m_potionBox->SetEnabled(false);
    m_carpetBox->SetEnabled(false);
    if (value && m_leaveParticle) {
        // The streaks' bright heads point the way the carpet flies.
        m_leaveParticle->transform().SetLocalRotation(m_dir == CarpetDirection::RIGHT ? 0.0f : 180.0f);
        m_leaveParticle->Play(true);
    }
}

// Mirrors the horizontal travel in Update, so a change to either speed there belongs here too. A
// carpet hanging still or rolled over reports zero.
engine::Vector2 Carpet::velocity() const {
    if (m_isMove) return {DirSign() * m_carpetSpeed, 0};
    if (m_isLeave) return {DirSign() * Config::CARPET_LEAVE_SPEED, 0};
    return {};
}
