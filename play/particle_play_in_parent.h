#pragma once
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace engine {
class ParticleSystem;
class Transform;
}  // namespace engine

/// A burst that belongs to a moving object (a carpet, Pello) but plays lifted out under a still
/// ancestor, so it stays where it started while its owner moves on; once every particle is gone it
/// goes back under its owner at its old local position.
class ParticlePlayInParent : public engine::Component {
public:
    /// Lifts the effect out under `rootTr` (none: the scene's top level) and plays it; it returns
    /// under `parent` when it has finished.
    void ShowParticle(engine::Transform* rootTr, engine::Transform* parent);
    bool isDetached() const { return m_isCheck; }

protected:
    void Start() override;
    void Update() override;

private:
    void CollectParticles();

    std::vector<engine::ParticleSystem*> m_particleSystem;
    bool m_isCheck = false;
    engine::Transform* m_parentTr = nullptr;
    engine::Vector3 m_initPos;
};
