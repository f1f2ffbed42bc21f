/*
 * Moves Pello from carpet to carpet and ends the run when he is lost. While he stands, Update
 * takes a jump; Jump frees him from his carpet and pushes him up, and a steep enough contact leads
 * to Land, which scores, ties him to the new carpet and decides whether the next jump is a double
 * one. Trigger boxes, told apart by tag, bring potions and the three deaths. Each death records
 * its cause before the scene enters GAMEOVER, whose ending reads it.
 */
#include "play/player.h"

#include <cmath>
#include <string>

#include "base/config.h"
#include "base/game_manager.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/core/time.h"
#include "platform/fx/particle_system.h"
#include "platform/input/input.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/collision_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/runtime/engine.h"
#include "platform/scene/game_object.h"
#include "platform/ui/ui_system.h"
#include "play/carpet.h"
#include "play/carpet_root.h"
#include "play/collision_tags.h"
#include "play/particle_play_in_parent.h"
#include "play/play_camera.h"
#include "play/play_scene.h"
#include "play/potion_gauge_ui.h"
#include "play/run_tape.h"

using CustomEnum::PlayerState;
using CustomEnum::PlayState;
using CustomEnum::Sound;

namespace {
// Made once: the animation calls take names as strings, and these are too long to live without the heap.
const std::string kIdle = "mcs01_persian_idle";
const std::string kJump = "mcs01_persian_jump";
const std::string kIncline = "mcs01_persian_incline";
const std::string kFall = "mcs01_persian_fall";

// A contact counts as a landing only when it pushes Pello up this steeply: coming down on the top,
// not bumping an end.
constexpr float kLandingNormalY = 0.8f;
// Tilted this far from upright, a standing Pello starts to teeter.
constexpr float kInclineDegrees = 5;
// Used in place of the normal jump speed, not added to it.
constexpr float kDoubleJumpSpeed = 22.4f;
// The toss after a carpet hit, and the throw back from the screen's side.
constexpr float kDeadImpulse = 11;
constexpr engine::Vector2 kSideDeadThrow{0.7f, 2};
constexpr float kSideDeadStrength = 13;
// Drift while a rolled mad carpet throws him off: 10 units a second sideways and upward.
constexpr float kMadDriftSpeed = 5;
// The side-death burst sits just inside the edge he crossed.
constexpr float kSideParticleInset = 0.01f;
// The gauge count at which a landing starts the wind: one potion short of full.
constexpr int kWindGauge = 4;

// Folds a rotation of any size or sign into 0 to 180 degrees from upright: 725 gives 5, -350 gives
// 10 and 270 gives 90.
float TiltDegrees(float rotation) {
    float a = std::fmod(std::abs(rotation), 360.0f);
    return a > 180 ? 360 - a : a;
}
}  // namespace

void Player::PlaySound(Sound sound) {
    GameManager::Instance().PlaySound(sound, false);
}

void Player::Awake() {
    m_tr = &transform();
    // Weighted a unit under his soles, like a tumbler.
    m_rb->SetCenterOfMass({0, -1});
}

void Player::Start() {
    // The scene registers itself in its Awake, so the lookup waits until Start.
    m_playScene = PlayScene::Instance();
    m_doubleJumpReadyObj->SetActive(false);
}

void Player::Update() {
    switch (m_playerState) {
        case PlayerState::IDLE:
        case PlayerState::INCLINE:
            // One way only: swinging back upright does not end the teetering, the next landing
            // does. He can still jump meanwhile, since both states read input.
            if (m_playerState == PlayerState::IDLE && TiltDegrees(m_tr->rotation()) >= kInclineDegrees)
                SetPlayerState(PlayerState::INCLINE);
            InputProcess();
            break;
        case PlayerState::JUMP:
            m_carpetRoot->RemoveOutCarpetFromCamera(m_playCameraTr->position().y);
            break;
        case PlayerState::NONE:
        case PlayerState::FALL:
            break;
    }
    // Runs beside the state switch, whatever the state, until CrossScreenSide clears the flag. At
    // 60 frames a second each step is a sixth of a unit sideways and as much upward.
    if (m_isMadStop && m_currentCarpet) {
        float d = m_currentCarpet->CarpetDir() == CustomEnum::CarpetDirection::RIGHT ? 1.0f : -1.0f;
        float dt = engine().time().deltaTime();
        m_tr->SetPosition(m_tr->position() + engine::Vector3{2 * d, 2, 0} * (kMadDriftSpeed * dt));
    }
}

void Player::InputProcess() {
    if (!m_playScene || m_playScene->GetPlayState() != PlayState::PLAY) return;
    // Take is called in each of these frames, even with nothing pressed, because a replay's jump
    // comes in through the same call.
    if (RunTape::Instance().Take(replay::Input::Jump, JumpPressed())) SetPlayerState(PlayerState::JUMP);
}

bool Player::JumpPressed() const {
    engine::Engine& e = engine();
    // On a desktop the confirm keys (and a gamepad's A) jump as a tap does.
    const engine::Input& input = e.input();
    if (input.GetKeyDown(engine::Key::Space) || input.GetKeyDown(engine::Key::Return) ||
        input.GetKeyDown(engine::Key::Up))
        return true;
    // Only a single finger that has just come down counts, and not on a UI element, so touching
    // the pause button does not also jump.
    if (input.touchCount() != 1) return false;
    const engine::Touch& touch = input.GetTouch(0);
    return touch.phase == engine::TouchPhase::Began && !e.ui().IsPointerOverUI(touch.position);
}

// Ties him to a carpet so that it carries him, and notes its index for Jump to report when he
// leaves. With isFirst he is also set on the carpet's origin, and the flag stays up until his
// first landing, which is therefore silent and scores nothing.
void Player::SetCarpetParent(Carpet* carpet, bool isFirst) {
    m_isFirst = isFirst;
    m_currentCarpetIndex = carpet->CarpetIndex();
    m_tr->SetParent(&carpet->transform(), true);
    if (isFirst) m_tr->SetPosition(carpet->transform().position());
}

void Player::SetPlayerState(PlayerState value) {
    if (value == m_playerState) return;
    m_playerState = value;
    switch (value) {
        case PlayerState::IDLE:
            m_pelloSpine->state().SetAnimation(0, kIdle, true);
            break;
        case PlayerState::JUMP:
            Jump();
            break;
        case PlayerState::INCLINE:
            m_pelloSpine->state().SetAnimation(0, kIncline, true);
            // The falling sound is played only if he is already moving down when he starts to
            // teeter.
            if (m_rb->velocity().y < 0) PlaySound(Sound::DIE_DOWN);
            break;
        case PlayerState::FALL:
            GameManager::Instance().StopBGM();
            m_jumpWindParticle->Stop(true);
            m_doubleJumpParticle->Stop(true);
            ShowDoubleJumpScreen(false);
            m_windParticle->Stop(true);
            m_pelloSpine->state().SetAnimation(0, kFall, false);
            m_dieParticle->ShowParticle(m_tr->parent(), m_tr);
            break;
        case PlayerState::NONE:
            break;
    }
}

void Player::Jump() {
    m_pelloSpine->state().SetAnimation(0, kJump, false);
    // Off the carpet: it no longer carries him.
    m_tr->SetParent(&m_playScene->transform(), true);
    m_tr->SetRotation(0);
    // Any speed left from the carpet is cleared, so the impulse alone decides the height of the
    // jump.
    m_rb->SetVelocity({});
    float strength = Config::JUMP_SPEED;
    if (m_isDoubleJump) {
        m_potionGaugeUI->SetUse();
        // The carpet being skipped is told to leave as well; CarpetLeave below reports only the
        // one he stood on. m_isDoubleJump stays set during the flight, because Land reads it to
        // award the points.
        if (m_upCarpet) m_upCarpet->SetIsLeave(true);
        m_upCarpet = nullptr;
        m_doubleJumpReadyObj->SetActive(false);
        m_doubleJumpParticle->Stop(true, engine::ParticleSystem::StopBehavior::StopEmittingAndClear);
        ShowDoubleJumpScreen(false);
        m_jumpWindParticle->Play(true);
        PlaySound(Sound::ITEM_JUMP);
        strength = kDoubleJumpSpeed;
    } else {
        PlaySound(Sound::JUMP);
    }
    m_rb->AddImpulse({0, strength});
    m_carpetRoot->CarpetLeave(m_currentCarpetIndex);
}

void Player::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (!collision.gameObject || !collision.gameObject->CompareTag(CollisionTag::CARPET)) return;
    // Landing on a level top gives a normal of 1. A contact tilted by 45 degrees gives about 0.71
    // and is ignored.
    if (collision.normal.y <= kLandingNormalY) return;
    if (Carpet* carpet = collision.gameObject->GetComponent<Carpet>()) Land(*carpet);
}

// Handles arrival on a new carpet. The first half still works with the flags of the jump just
// finished, the second sets them for the next one, so the order matters. Counting from zero, the
// first landing makes step 1 with score 0, an ordinary one step 2 with score 1, and a double jump
// then step 3 with score 4.
void Player::Land(Carpet& carpet) {
    // Another contact with the carpet he stands on (a bounce, the slide) is not a new landing.
    if (&carpet == m_currentCarpet) return;
    if (!m_isFirst) PlaySound(Sound::LANDING);
    if (m_potionGaugeUI->GetGaugeValue() == kWindGauge) m_windParticle->Play(true);
    m_currentCarpet = &carpet;
    m_currentCarpet->SetLanding(m_tr->position(), m_isFirst);
    m_isMadCarpet = carpet.CarpetType() == CustomEnum::CarpetType::MAD;
    SetPlayerState(PlayerState::IDLE);
    m_playScene->SetCarpetStep(m_playScene->GetCarpetStep() + 1);
    if (m_isDoubleJump) {
        m_playScene->PlusScore(3);
        m_jumpWindParticle->Stop(true);
        m_playScene->ShowPlusScore3(m_tr->position());
    } else if (!m_isFirst) {
        m_playScene->PlusScore(1);
    }
    // Clears m_isFirst, so it must follow the lines above that read it.
    SetCarpetParent(m_currentCarpet, false);
    m_playCamera->SetMove(m_tr->position().y);

    // From here the flag speaks of the next jump: a full gauge arms it, and Jump spends the gauge.
    m_isDoubleJump = m_potionGaugeUI->IsMax();
    if (m_isDoubleJump) {
        // The carpet above will be passed: its side boxes must not catch him on the way.
        m_upCarpet = m_carpetRoot->GetUpCarpet(m_currentCarpet);
        if (m_upCarpet) m_upCarpet->GameOverBoxEnable(false);
        m_doubleJumpParticle->Play(true);
        ShowDoubleJumpScreen(true);
        m_windParticle->Stop(true);
        PlaySound(Sound::ITEM_GET);
    }
    m_doubleJumpReadyObj->SetActive(m_isDoubleJump);
    // Needs the flag's new value, as the choice of direction depends on whether the next jump is a
    // double one.
    m_currentCarpet->SetMadDir(m_carpetRoot->GetMadDirX(m_currentCarpet, m_isDoubleJump), m_tr->position().x);
    m_rb->SetVelocity({});
}

void Player::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.CompareTag(CollisionTag::GAMEOVER_BOX)) {
        // The cause must be set before GAMEOVER, since the scene builds the run's ending, with the
        // death in it, inside that call.
        Die(DeathCause::FellBelow);
        m_boxCollider->SetEnabled(false);
        m_playScene->SetPlayState(PlayState::GAMEOVER);
    } else if (other.CompareTag(CollisionTag::CARPET_GAMEOVER_BOX)) {
        HitCarpetSide();
    } else if (other.CompareTag(CollisionTag::GAMEOVER_BOX_SIDE)) {
        // The screen's side boxes matter only while his latest landing was on a mad carpet;
        // otherwise touching them has no effect.
        if (m_isMadCarpet) CrossScreenSide(other);
    } else if (other.CompareTag(CollisionTag::PELLO_POTION)) {
        TakePotion(other);
    }
}

// Freezes him for a second before InvokeDead tosses him. GAMEOVER is entered only then, so the
// run's ending is taken a second after the hit.
void Player::HitCarpetSide() {
    Die(DeathCause::CarpetHit);
    m_boxCollider->SetEnabled(false);
    m_rb->SetVelocity({});
    m_rb->SetSimulated(false);  // he hangs where he hit
    Invoke(&Player::InvokeDead, 1.0f);
    SetPlayerState(PlayerState::FALL);
    PlaySound(Sound::DIE);
}

void Player::CrossScreenSide(const engine::Collider2D& sideBox) {
    Die(DeathCause::ThrownOff);
    // Ends the drift in Update, which would otherwise go on moving him during the throw.
    m_isMadStop = false;
    m_boxCollider->SetEnabled(false);
    m_rb->SetVelocity({});
    m_rb->SetConstraints(engine::RigidbodyConstraints2D::None);
    // The boxes are children of the camera, so a negative local x means the left one, wherever the
    // view has climbed to.
    bool left = sideBox.transform().localPosition().x < 0;
    Invoke(&Player::InvokeSideDead, 0.1f);

    engine::Transform& effect = m_dieSideParticle->transform();
    engine::Vector3 at = effect.position();
    at.x = left ? kSideParticleInset : GameManager::Instance().ScreenRectX() - kSideParticleInset;
    effect.SetPosition(at);
    engine::Transform* parent = m_tr->parent();
    // The burst is attached to the parent of his carpet, not to the carpet itself; with no parent
    // it gets null.
    m_dieSideParticle->ShowParticle(parent ? parent->parent() : nullptr, m_tr);

    m_playScene->SetPlayState(PlayState::GAMEOVER);
    m_doubleJumpReadyObj->SetActive(false);
    m_jumpWindParticle->Stop(true);
    m_doubleJumpParticle->Stop(true);
    ShowDoubleJumpScreen(false);
    m_windParticle->Stop(true);
}

void Player::TakePotion(engine::Collider2D& potion) {
    PlaySound(Sound::ITEM);
    // Switched off at once, so one potion cannot fill the gauge twice.
    potion.gameObject().SetActive(false);
    // The collider may sit deeper in the carpet's tree, so the walk climbs to the nearest Carpet.
    // The gauge grows even if none is found.
    for (engine::Transform* t = &potion.transform(); t; t = t->parent()) {
        if (Carpet* carpet = t->gameObject().GetComponent<Carpet>()) {
            carpet->PlayPotionEffect();
            break;
        }
    }
    m_playScene->PlusGauge();
}

// Only raises the flag; Update does the moving. The animation is set directly, leaving the player
// state as it was.
void Player::MadStop() {
    m_isMadStop = true;
    m_pelloSpine->state().SetAnimation(0, kIncline, true);
    PlaySound(Sound::DIE_MAD);
}

void Player::InvokeDead() {
    m_pelloSpine->state().SetAnimation(0, kIncline, true);
    // Simulation comes back before the impulse, which is meant for a moving body. The collider
    // stays off, so he falls past the carpets.
    m_rb->SetSimulated(true);
    m_rb->SetVelocity({});
    m_rb->AddImpulse({0, kDeadImpulse});
    m_playScene->SetPlayState(PlayState::GAMEOVER);
    PlaySound(Sound::DIE_DOWN);
}

// Throws him back into view from the edge he crossed, chosen by the half of the screen he is in.
// The impulse is (9.1, 26) from the left and (-9.1, 26) from the right, and he is first put
// exactly on that edge's x before the next frame is drawn.
void Player::InvokeSideDead() {
    float x = m_tr->position().x;
    float screen = GameManager::Instance().ScreenRectX();
    bool left = x < screen * 0.5f;
    engine::Vector2 throwBack = left ? kSideDeadThrow : engine::Vector2{-kSideDeadThrow.x, kSideDeadThrow.y};
    m_rb->AddImpulse(throwBack * kSideDeadStrength);
    engine::Vector3 p = m_tr->position();
    p.x = left ? 0 : screen;
    m_tr->SetPosition(p);
    m_pelloSpine->state().SetAnimation(0, kIncline, true);
}

// The first cause stands; a later one does not replace it.
void Player::Die(DeathCause cause) {
    if (m_deathCause == DeathCause::None) m_deathCause = cause;
}

void Player::ShowDoubleJumpScreen(bool on) {
    m_playScene->ShowDoubleJumpScreen(on);
}
