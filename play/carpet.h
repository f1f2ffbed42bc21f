#pragma once
#include <vector>

#include "base/config.h"
#include "base/custom_enum.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace engine {
class BoxCollider2D;
class CapsuleCollider2D;
class GameObject;
class ParticleSystem;
class SkeletonAnimation;
class Transform;
}  // namespace engine
class ParticlePlayInParent;

/// One flying carpet of the column. It hangs still where the field put it until Pello lands on
/// it, then slides from side to side under him: a normal carpet turns at the edges of the view, a
/// mad one rushes toward the next carpet up and rolls over at the first edge, throwing Pello off.
/// Once Pello jumps off it flies away sideways and takes no further part in play.
class Carpet : public engine::Component {
public:
    /// Half a carpet's width: a sliding carpet turns once its outer end passes the view's edge.
    static constexpr float CARPET_HARF_W = 0.86f;
    /// A new carpet's centre keeps at least a whole carpet width from the view's edge.
    static constexpr float CARPET_WIDTH = 1.72f;

    // Set on the template.
    engine::GameObject* m_carpetImageObj = nullptr;
    std::vector<engine::BoxCollider2D*> m_gameOverBox;
    engine::GameObject* m_potionObj = nullptr;
    engine::BoxCollider2D* m_potionBox = nullptr;
    engine::CapsuleCollider2D* m_carpetBox = nullptr;
    engine::SkeletonAnimation* m_carpetSpine = nullptr;
    engine::Transform* m_landingParticleTr = nullptr;
    ParticlePlayInParent* m_landingParticle = nullptr;
    ParticlePlayInParent* m_potionParticle = nullptr;
    engine::ParticleSystem* m_createParticle = nullptr;
    /// The wind a carpet leaves behind as it flies away.
    engine::ParticleSystem* m_leaveParticle = nullptr;

    int CarpetIndex() const { return m_carpetIndex; }
    bool IsLeave() const { return m_isLeave; }
    /// Sends the carpet flying away: it can no longer be landed on or give a potion.
    void SetIsLeave(bool value);
    CustomEnum::CarpetDirection CarpetDir() const { return m_dir; }
    CustomEnum::CarpetType CarpetType() const { return m_type; }

    /// Prepares the carpet, new or from the pool, as number `index` of the column.
    void Init(int index, int carpetStep, bool isFirst, bool isShowCreate);
    /// Pello has landed on this carpet at world position `playerPos`: it starts sliding.
    void SetLanding(engine::Vector3 playerPos, bool isFirst);
    void GameOverBoxEnable(bool isEnable);
    /// A mad carpet carries its rider toward the local x of the carpet he must reach next, so that it
    /// rushes him under it: the way is chosen from where he stands (world x), not from its middle.
    void SetMadDir(float upCarpetX, float riderWorldX);
    void PlayPotionEffect();
    /// Plays the appearance effect and shows the picture 0.3 seconds later.
    void ShowCreate();
    void InvokeShowCreate2();

    float carpetSpeed() const { return m_carpetSpeed; }
    bool isMove() const { return m_isMove; }
    bool isRoll() const { return m_isRoll; }
    /// How fast the carpet travels now, in the field's space (world units per second).
    engine::Vector2 velocity() const;

protected:
    void Awake() override;
    void Update() override;

private:
    void SetSpeed(int carpetStep);
    void SetRollCarpet();
    float DirSign() const { return m_dir == CustomEnum::CarpetDirection::RIGHT ? 1.0f : -1.0f; }

    engine::Transform* m_tr = nullptr;
    int m_carpetIndex = 0;
    bool m_isMove = false;
    bool m_isRoll = false;
    bool m_isLeave = false;
    bool m_isBounce = false;
    float m_bounceAccel = Config::CARPET_BOUNCE;
    float m_initY = 0;
    float m_screenHarfX = 3.2f;
    CustomEnum::CarpetDirection m_dir = CustomEnum::CarpetDirection::LEFT;
    CustomEnum::CarpetType m_type = CustomEnum::CarpetType::NORMAL;
    float m_carpetSpeed = 3.0f;
};
