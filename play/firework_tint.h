#pragma once
#include "platform/scene/component.h"

namespace engine {
class ParticleSystem;
}

/// Gives a firework festive colours of its own each time it is shown, that is each time it is set off
/// (new or from its pool): one colour for its main burst and another for its accent.
class FireworkTint : public engine::Component {
public:
    engine::ParticleSystem* m_primary = nullptr;  // set in the scene
    engine::ParticleSystem* m_accent = nullptr;   // set in the scene; may be none

protected:
    void OnEnable() override;
};
