#pragma once
#include <cstdint>
#include <vector>

#include "platform/scene/component.h"

namespace engine {
class ParticleSystem;
}
class FireMaker;

/// One firework: its particle effects, set off by a FireMaker and handed back to it once every
/// effect has finished.
class FireCracker : public engine::Component {
public:
    int FireType() const { return m_type; }
    /// Places the firework across the view's width, 3 to 6 units above the bottom edge of a view
    /// centred at `cameraY`, under the spawner's object, and plays its effects.
    void Init(FireMaker* fireMaker, int index, float cameraY);

protected:
    void Awake() override;
    void Update() override;

private:
    std::vector<engine::ParticleSystem*> m_particles;  // position 0 starts the firework
    bool m_isPlay = false;
    FireMaker* m_fireMaker = nullptr;
    int32_t m_type = 0;
};
