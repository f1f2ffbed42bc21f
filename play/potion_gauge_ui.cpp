/*
 * Keeps the potion count and eases the bar toward it. SetGauge sets the target share and Update
 * walks the fill there; SetUse empties both at once.
 */
#include "play/potion_gauge_ui.h"

#include <algorithm>

#include "base/config.h"
#include "platform/core/time.h"
#include "platform/fx/particle_system.h"
#include "platform/runtime/engine.h"
#include "platform/ui/ui_image.h"

void PotionGaugeUI::Start() {
    m_gaugeImage->fillAmount = 0;
    m_gaugeSafe = CustomUtil::SafeInt(0);
}

void PotionGaugeUI::Update() {
    if (!m_isMove) return;
    // The bar fills at one whole bar a second, so one potion's fifth takes a fifth of a second.
    float fill = m_gaugeImage->fillAmount + engine().time().deltaTime();
    if (fill >= m_rate) {
        fill = m_rate;
        m_isMove = false;
    }
    m_gaugeImage->fillAmount = fill;
}

void PotionGaugeUI::SetGauge(int value) {
    m_gaugeSafe = m_gaugeSafe + CustomUtil::SafeInt(value);
    // A full gauge keeps counting but stops here, so the particle is not started again.
    if (m_rate >= 1) return;
    m_rate = std::min(1.0f, float(m_gaugeSafe.GetValue()) / Config::MAX_POTION);
    m_isMove = true;
    if (m_rate >= 1) m_maxParticle->Play(true);
}

void PotionGaugeUI::SetUse() {
    if (m_rate < 1) return;
    // A fill still running ends by itself: the next Update finds the bar past 0 and sets it back
    // to 0.
    m_rate = 0;
    m_gaugeImage->fillAmount = 0;
    m_gaugeSafe = CustomUtil::SafeInt(0);
    m_maxParticle->Stop(true, engine::ParticleSystem::StopBehavior::StopEmitting);
}
