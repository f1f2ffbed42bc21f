// The trees the two firework templates build, each object with its components:
//
// SparkFirework   ParticleSystem (the burst), FireCracker, FireworkTint
// ├── Trail       ParticleSystem
// ├── Flash       ParticleSystem
// └── Glitter     ParticleSystem
//
// StarFirework    ParticleSystem (the stars), FireCracker, FireworkTint
// ├── Trail       ParticleSystem
// ├── Flash       ParticleSystem
// └── Ring        ParticleSystem
#include "play/firework_templates.h"

#include "assets/art/art.h"
#include "base/sorting_order.h"
#include "platform/fx/particle_system.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "play/fire_cracker.h"
#include "play/firework_tint.h"

namespace {

using engine::ParticleSystem;
using Settings = engine::ParticleSystemSettings;

constexpr float kBurstTime = 0.45f;  // the trail's climb
constexpr float kTrailRise = 2.4f;

/// One shot of particles, none before it is played: every part of a firework starts this way.
Settings OneShot(float duration) {
    Settings s;
    s.duration = duration;
    s.looping = false;
    s.playOnAwake = false;
    s.rateOverTime = 0;
    s.simulationSpace = engine::SimulationSpace::World;
    s.blendMode = engine::BlendMode::Additive;
    return s;
}

ParticleSystem& AddParticles(engine::GameObject& object, Settings settings) {
    auto& particles = object.AddComponent<ParticleSystem>(std::move(settings));
    particles.sortingOrder = SortingOrder::FIREWORK;
    return particles;
}

/// The shell climbing to its burst: one streak, bright head up, from below the burst point.
void AddTrail(engine::GameObject& root) {
    engine::GameObject& trail = root.CreateChild("Trail");
    trail.transform().SetLocalPosition({0, -kTrailRise, 0});
    Settings s = OneShot(kBurstTime);
    s.bursts = {{0, 1}};
    s.maxParticles = 1;
    s.shape.type = engine::EmitterShape::Type::Edge;
    s.shape.radius = 0;
    s.startLifetime = kBurstTime;
    s.startSpeed = kTrailRise / kBurstTime;
    s.startSize = 0.55f;
    s.startColor = engine::Color::FromBytes(0xFF, 0xEC, 0xB8);
    s.colorOverLifetime = {{0, {1, 1, 1, 0.2f}}, {0.3f, {1, 1, 1, 1}}, {1, {1, 1, 1, 0.7f}}};
    s.sizeOverLifetime = engine::AnimationCurve::Linear(0, 1, 1, 0.6f);
    s.sprite = Art(ArtId::FireworkStreak);
    AddParticles(trail, std::move(s));
}

/// The white-hot flash at the moment of the burst.
void AddFlash(engine::GameObject& root, float size) {
    Settings s = OneShot(kBurstTime + 0.05f);
    s.bursts = {{kBurstTime, 1}};
    s.maxParticles = 1;
    s.startLifetime = 0.28f;
    s.startSpeed = 0;
    s.startSize = size;
    s.colorOverLifetime = {{0, {1, 1, 1, 0.95f}}, {1, {1, 1, 1, 0}}};
    s.sizeOverLifetime = engine::AnimationCurve::Linear(0, 0.5f, 1, 1.2f);
    s.sprite = Art(ArtId::FireworkSpark);
    AddParticles(root.CreateChild("Flash"), std::move(s));
}

/// Bright while flying, fading over the last part of its life.
engine::ColorGradient Fade() {
    return {{0, {1, 1, 1, 1}}, {0.55f, {1, 1, 1, 0.9f}}, {1, {1, 1, 1, 0}}};
}

}  // namespace

engine::GameObject& MakeSparkFirework(engine::Scene& scene) {
    engine::GameObject& root = scene.CreateObject("SparkFirework");
    Settings s = OneShot(kBurstTime + 0.05f);
    s.bursts = {{kBurstTime, 80}};
    s.maxParticles = 80;
    s.startLifetime = {1.1f, 1.7f};
    s.startSpeed = {1.6f, 3.1f};
    s.startSize = {0.13f, 0.24f};
    s.damping = 1.5f;
    s.gravityModifier = 0.06f;
    s.colorOverLifetime = Fade();
    s.sizeOverLifetime = engine::AnimationCurve::Linear(0, 1, 1, 0.4f);
    s.sprite = Art(ArtId::FireworkSpark);
    ParticleSystem& burst = AddParticles(root, std::move(s));
    AddTrail(root);
    AddFlash(root, 1.1f);

    // A crackle of twinkles where the sparks have spread to, a moment after the burst.
    Settings g = OneShot(1.1f);
    g.bursts = {{1.0f, 46}};
    g.maxParticles = 46;
    g.shape.type = engine::EmitterShape::Type::Circle;
    g.shape.radius = 1.3f;
    g.startLifetime = {0.3f, 0.7f};
    g.startSpeed = {0.05f, 0.3f};
    g.startSize = {0.1f, 0.2f};
    g.startRotation = {0, 90};
    g.gravityModifier = 0.02f;
    g.colorOverLifetime = {{0, {1, 1, 1, 0}},
                           {0.15f, {1, 1, 1, 1}},
                           {0.45f, {1, 1, 1, 0.25f}},
                           {0.65f, {1, 1, 1, 1}},
                           {1, {1, 1, 1, 0}}};
    g.sprite = Art(ArtId::Sparkle);
    ParticleSystem& glitter = AddParticles(root.CreateChild("Glitter"), std::move(g));

    root.AddComponent<FireCracker>();
    auto& tint = root.AddComponent<FireworkTint>();
    tint.m_primary = &burst;
    tint.m_accent = &glitter;
    return root;
}

engine::GameObject& MakeStarFirework(engine::Scene& scene) {
    engine::GameObject& root = scene.CreateObject("StarFirework");
    Settings s = OneShot(kBurstTime + 0.05f);
    s.bursts = {{kBurstTime, 30}};
    s.maxParticles = 30;
    s.startLifetime = {1.3f, 1.9f};
    s.startSpeed = {1.1f, 2.2f};
    s.startSize = {0.22f, 0.34f};
    s.startRotation = {0, 360};
    s.rotationSpeed = {-200, 200};
    s.damping = 1.2f;
    s.gravityModifier = 0.05f;
    s.colorOverLifetime = Fade();
    s.sprite = Art(ArtId::FireworkStar);
    ParticleSystem& stars = AddParticles(root, std::move(s));
    AddTrail(root);
    AddFlash(root, 1.3f);

    // A crisp ring of sparks racing out past the stars.
    Settings r = OneShot(kBurstTime + 0.05f);
    r.bursts = {{kBurstTime, 40}};
    r.maxParticles = 40;
    r.shape.type = engine::EmitterShape::Type::Circle;
    r.shape.radius = 0.05f;
    r.startLifetime = {0.75f, 0.9f};
    r.startSpeed = 3.4f;
    r.startSize = {0.09f, 0.13f};
    r.damping = 2.2f;
    r.colorOverLifetime = Fade();
    r.sprite = Art(ArtId::FireworkSpark);
    ParticleSystem& ring = AddParticles(root.CreateChild("Ring"), std::move(r));

    root.AddComponent<FireCracker>();
    auto& tint = root.AddComponent<FireworkTint>();
    tint.m_primary = &stars;
    tint.m_accent = &ring;
    return root;
}
