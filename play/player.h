#pragma once
#include "base/custom_enum.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace engine {
class BoxCollider2D;
class GameObject;
class ParticleSystem;
class Rigidbody2D;
class SkeletonAnimation;
class Transform;
}  // namespace engine
class Carpet;
class CarpetRoot;
class ParticlePlayInParent;
class PlayCamera;
class PlayScene;
class PotionGaugeUI;

/// Pello: a physics body with a skeletal animation that rides a carpet, jumps to the one above at
/// a tap, scores at each landing, collects potions toward a double jump and dies three ways:
/// touching a carpet's side box, dropping below the view, or being thrown off by a mad carpet.
class Player : public engine::Component {
public:
    /// Which of the three deaths ended the run.
    enum class DeathCause { None, CarpetHit, FellBelow, ThrownOff };

    // Set in the scene.
    engine::SkeletonAnimation* m_pelloSpine = nullptr;
    engine::Rigidbody2D* m_rb = nullptr;
    CarpetRoot* m_carpetRoot = nullptr;
    PlayCamera* m_playCamera = nullptr;
    engine::Transform* m_playCameraTr = nullptr;
    PotionGaugeUI* m_potionGaugeUI = nullptr;
    engine::BoxCollider2D* m_boxCollider = nullptr;
    engine::GameObject* m_doubleJumpReadyObj = nullptr;
    engine::ParticleSystem* m_doubleJumpParticle = nullptr;
    engine::ParticleSystem* m_windParticle = nullptr;
    engine::ParticleSystem* m_jumpWindParticle = nullptr;
    ParticlePlayInParent* m_dieParticle = nullptr;
    ParticlePlayInParent* m_dieSideParticle = nullptr;

    CustomEnum::PlayerState GetPlayerState() const { return m_playerState; }
    /// Stores the new state and runs its entry actions; the state already held is ignored.
    void SetPlayerState(CustomEnum::PlayerState value);
    bool IsDoubleJump() const { return m_isDoubleJump; }
    void SetIsDoubleJump(bool value) { m_isDoubleJump = value; }

    /// Makes `carpet` the one Pello rides; the starting carpet (`isFirst`) also takes him to its spot.
    void SetCarpetParent(Carpet* carpet, bool isFirst);
    /// The mad carpet under Pello has rolled at the screen's edge: he starts drifting off.
    void MadStop();
    /// One second after a carpet hit: tossed up, he falls out of the picture.
    void InvokeDead();
    /// A tenth of a second after crossing the screen's side: thrown back toward the middle.
    void InvokeSideDead();
    /// Jumps on a single fresh touch that is not on the interface (or a confirm key), during play, as the
    /// run tape allows (a replay's jumps instead while one plays).
    void InputProcess();

    const Carpet* currentCarpet() const { return m_currentCarpet; }
    bool isMadStop() const { return m_isMadStop; }
    DeathCause deathCause() const { return m_deathCause; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    bool JumpPressed() const;
    void Land(Carpet& carpet);
    void Jump();
    void HitCarpetSide();
    void CrossScreenSide(const engine::Collider2D& sideBox);
    void TakePotion(engine::Collider2D& potion);
    void Die(DeathCause cause);
    void ShowDoubleJumpScreen(bool on);
    static void PlaySound(CustomEnum::Sound sound);

    bool m_isDoubleJump = false;
    int m_currentCarpetIndex = 0;
    bool m_isMadCarpet = false;
    engine::Transform* m_tr = nullptr;
    Carpet* m_upCarpet = nullptr;
    Carpet* m_currentCarpet = nullptr;
    PlayScene* m_playScene = nullptr;
    CustomEnum::PlayerState m_playerState = CustomEnum::PlayerState::NONE;
    bool m_isFirst = false;
    bool m_isMadStop = false;
    DeathCause m_deathCause = DeathCause::None;
};
