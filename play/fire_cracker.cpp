#include "play/fire_cracker.h"

#include "base/config.h"
#include "base/game_manager.h"
#include "platform/core/random.h"
#include "platform/fx/particle_system.h"
#include "platform/runtime/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "play/fire_maker.h"

namespace {
constexpr float kMinHeight = 3.0f, kMaxHeight = 6.0f;  // above the view's bottom edge
constexpr int kCalmShare = 3;                          // a calm screen draws one firework of this many
}  // namespace

void FireCracker::Awake() {
    gameObject().GetComponentsInChildren(m_particles, true);
}

void FireCracker::Init(FireMaker* fireMaker, int index, float cameraY) {
    m_fireMaker = fireMaker;
    m_type = index;
    m_isPlay = true;
    transform().SetParent(&fireMaker->transform(), true);
    float w = GameManager::Instance().ScreenRectX();
    engine::Random& rng = engine().random();
    float x = rng.Range(-w * 0.5f, w * 0.5f);
    float h = rng.Range(kMinHeight, kMaxHeight);
    transform().SetLocalPosition({x, cameraY - Config::SCREEN_HALF_RECT_Y + h, 0});
    // A calm screen draws one firework in three, and none with the white-hot flash of its burst. Each one
    // still goes off undrawn, so that a seeded run takes the same random draws either way.
    const bool calm = GameManager::Instance().IsCalmScreen();
    const bool drawn = !calm || fireMaker->fireworksSet() % kCalmShare == 1;
    for (engine::ParticleSystem* particles : m_particles)
        particles->hidden = !drawn || (calm && particles->gameObject().name() == "Flash");
    if (!m_particles.empty()) m_particles[0]->Play(true);
}

void FireCracker::Update() {
    if (!m_isPlay) return;
    for (const engine::ParticleSystem* particles : m_particles)
        if (particles->IsPlaying(false)) return;
    m_isPlay = false;
    m_fireMaker->RemoveFireCracker(*this);
}
