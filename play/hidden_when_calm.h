#pragma once
#include "platform/scene/component.h"

namespace engine {
class WorldRenderer;
}

/// Leaves a flash out of the picture while the player asks for a calm screen; it runs on undrawn, so
/// that a seeded run is the same either way.
class HiddenWhenCalm : public engine::Component {
public:
    engine::WorldRenderer* m_renderer = nullptr;  // set in the scene

protected:
    void OnEnable() override { LateUpdate(); }
    void LateUpdate() override;
};
