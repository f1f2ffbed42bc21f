#include "play/particle_play_in_parent.h"

#include "platform/fx/particle_system.h"
#include "platform/scene/game_object.h"

void ParticlePlayInParent::Start() {
    CollectParticles();
}

void ParticlePlayInParent::CollectParticles() {
    m_particleSystem.clear();
    gameObject().GetComponentsInChildren(m_particleSystem, true);
}

void ParticlePlayInParent::ShowParticle(engine::Transform* rootTr, engine::Transform* parent) {
    // An effect asked for on the very frame its owner was made has not had its first frame yet.
    if (m_particleSystem.empty()) CollectParticles();
    m_initPos = transform().localPosition();
    m_parentTr = parent;
    m_isCheck = true;
    transform().SetParent(rootTr, true);
    if (!m_particleSystem.empty()) m_particleSystem[0]->Play(true);
}

void ParticlePlayInParent::Update() {
    if (!m_isCheck) return;
    for (const engine::ParticleSystem* system : m_particleSystem)
        if (system->IsPlaying(false)) return;
    transform().SetParent(m_parentTr, true);
    transform().SetLocalPosition(m_initPos);
    m_isCheck = false;
}
