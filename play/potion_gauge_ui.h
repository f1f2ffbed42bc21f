#pragma once
#include "base/safe_int.h"
#include "platform/scene/component.h"

namespace engine {
class UIImage;
class ParticleSystem;
}  // namespace engine

/// The potion gauge at the bottom of the HUD. It also keeps the potion count since the last double
/// jump: a landing with a full gauge arms the next double jump.
class PotionGaugeUI : public engine::Component {
public:
    engine::UIImage* m_gaugeImage = nullptr;          // the bar, drawn by fill amount; set in the scene
    engine::ParticleSystem* m_maxParticle = nullptr;  // plays while the gauge is full; set in the scene

    /// Adds potions. The count always grows; the bar stops at full.
    void SetGauge(int value);
    /// Empties a full gauge (a double jump); does nothing to one that is not full.
    void SetUse();
    bool IsMax() const { return m_rate >= 1; }
    int GetGaugeValue() const { return m_gaugeSafe.GetValue(); }

protected:
    void Start() override;
    void Update() override;

private:
    bool m_isMove = false;
    float m_rate = 0;
    CustomUtil::SafeInt m_gaugeSafe;
};
