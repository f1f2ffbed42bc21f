/*
 * Simulates and draws a bounded pool of particles. Update passes the frame's time step to
 * Simulate, which ages and moves the live particles first and then emits new ones by rate and by
 * burst. Every new particle goes through EmitOne, which enforces the pool's limit. Particles are
 * stored in simulation space, either the object's own or the world's, so EmissionFrame and Draw
 * have to agree on where the object's transform is applied: at emission for world space, at
 * drawing for local space.
 */
#include "platform/fx/particle_system.h"

#include <algorithm>
#include <cmath>

#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

namespace engine {

namespace {

constexpr float kGravity = 9.81f;

/// Calls `fn` on every particle system below `t`, skipping hidden branches: a hidden system does
/// not update, so playing it would leave it playing for good.
template <class Fn>
void ForEachDescendant(const Transform& t, Fn& fn) {
    for (Transform* child : t.children()) {
        const GameObject& object = child->gameObject();
        // Skipping here also skips the recursion below, so a shown child of a hidden object is not
        // reached.
        if (!object.activeSelf()) continue;
        for (const auto& c : object.components())
            if (auto* system = dynamic_cast<ParticleSystem*>(c.get())) fn(*system);
        ForEachDescendant(*child, fn);
    }
}

float Pick(Random& rng, ParticleRange r) {
    return rng.Range(r.min, r.max);
}

}  // namespace

ParticleSystem::ParticleSystem(Settings settings) {
    SetSettings(std::move(settings));
}

void ParticleSystem::SetSettings(Settings settings) {
    m_settings = std::move(settings);
    // A negative limit would turn into a huge size_t in the reserve below.
    m_settings.maxParticles = std::max(0, m_settings.maxParticles);
    m_particles.reserve(size_t(m_settings.maxParticles));
    // The tail is cut off, which is not the oldest or the newest: Simulate reorders the pool when
    // it removes particles.
    if (m_particles.size() > size_t(m_settings.maxParticles))
        m_particles.resize(size_t(m_settings.maxParticles));
}

void ParticleSystem::Play(bool withChildren) {
    auto play = [](ParticleSystem& s) {
        // Restarting here would reset the cycle clock and fire early bursts again.
        if (s.m_emitting) return;
        s.m_emitting = true;
        s.m_cycleTime = 0;
        s.m_rateCarry = 0;
    };
    play(*this);
    if (withChildren) ForEachDescendant(transform(), play);
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
    auto stop = [behavior](ParticleSystem& s) {
        s.m_emitting = false;
        if (behavior == StopBehavior::StopEmittingAndClear) s.m_particles.clear();
    };
    stop(*this);
    if (withChildren) ForEachDescendant(transform(), stop);
}

void ParticleSystem::Clear(bool withChildren) {
    auto clear = [](ParticleSystem& s) { s.m_particles.clear(); };
    clear(*this);
    if (withChildren) ForEachDescendant(transform(), clear);
}

bool ParticleSystem::IsPlaying(bool withChildren) const {
    bool playing = false;
    auto check = [&playing](const ParticleSystem& s) {
        playing = playing || s.m_emitting || !s.m_particles.empty();
    };
    check(*this);
    if (withChildren) ForEachDescendant(transform(), check);
    return playing;
}

// A system hidden while emitting resumes its cycle where it stood, because Play leaves an emitting
// system alone.
void ParticleSystem::OnEnable() {
    if (m_settings.playOnAwake) Play(false);
}

void ParticleSystem::Update() {
    Simulate(world().time().deltaTime());
}

// The turn is handed out separately because velocities take only the rotation, while positions
// take the whole matrix.
Affine ParticleSystem::EmissionFrame(float& rotation) const {
    if (m_settings.simulationSpace == SimulationSpace::Local) {
        rotation = 0;
        return {};
    }
    rotation = transform().rotation();
    return transform().localToWorldMatrix();
}

void ParticleSystem::Emit(int count) {
    float rotation = 0;
    Affine frame = EmissionFrame(rotation);
    for (int i = 0; i < count; ++i) EmitOne(frame, rotation);
}

void ParticleSystem::EmitOne(const Affine& toSim, float simRotation) {
    // A full pool returns before any random draw, so dropped particles do not advance the shared
    // generator. Below, the order of the draws decides what a seeded run looks like.
    if (m_particles.size() >= size_t(m_settings.maxParticles)) return;
    Random& rng = world().Get<Random>();
    const EmitterShape& shape = m_settings.shape;
    Vector2 position, direction{0, 1};
    switch (shape.type) {
        case EmitterShape::Type::Point:
            direction = math::Rotate({1, 0}, rng.Range(0.0f, 360.0f));
            break;
        case EmitterShape::Type::Circle:
            direction = math::Rotate({1, 0}, rng.Range(0.0f, 360.0f));
            // Area grows with the square of the radius: a draw of 0.25 gives half the radius,
            // which encloses a quarter of the circle.
            position = direction * (shape.radius * std::sqrt(rng.Value()));  // even over the area
            break;
        case EmitterShape::Type::Box:
            position = {rng.Range(-0.5f, 0.5f) * shape.boxSize.x, rng.Range(-0.5f, 0.5f) * shape.boxSize.y};
            break;
        case EmitterShape::Type::Cone: {
            // One draw sets both place and lean: with an angle of 25, u = 0.4 starts at 0.4 of the
            // radius and leans 10 degrees to the same side.
            float u = rng.Range(-1.0f, 1.0f);
            position = {u * shape.radius, 0};
            direction = math::Rotate({0, 1}, -u * shape.angle);
            break;
        }
        case EmitterShape::Type::Edge:
            position = {rng.Range(-shape.radius, shape.radius), 0};
            break;
    }
    Particle p;
    p.position = toSim.Apply(position);
    p.velocity = math::Rotate(direction, simRotation) * Pick(rng, m_settings.startSpeed);
    p.lifetime = Pick(rng, m_settings.startLifetime);
    p.size = Pick(rng, m_settings.startSize);
    p.rotation = Pick(rng, m_settings.startRotation) + simRotation;
    p.rotationSpeed = Pick(rng, m_settings.rotationSpeed);
    p.color = math::Lerp(m_settings.startColor.min, m_settings.startColor.max, rng.Value());
    // Draw divides by the lifetime, so a particle without one must not enter the pool.
    if (p.lifetime > 0) m_particles.push_back(p);
}

// The half-open range fires a burst on a step boundary once, in the later step. At the cycle's end
// no later step covers that time, so the end is included; a burst timed beyond the duration does
// not fire.
void ParticleSystem::EmitBurstsIn(float from, float to, bool includeEnd, const Affine& toSim,
                                  float simRotation) {
    for (const ParticleBurst& b : m_settings.bursts)
        if (b.time >= from && (b.time < to || (includeEnd && b.time == to)))
            for (int i = 0; i < b.count; ++i) EmitOne(toSim, simRotation);
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0) return;

    // Gravity pulls down the screen whatever the emitter's turn, so local particles see it turned back.
    Vector2 gravity{0, -kGravity * m_settings.gravityModifier};
    if (m_settings.simulationSpace == SimulationSpace::Local)
        gravity = math::Rotate(gravity, -transform().rotation());
    // Exponential decay makes the damping independent of the step length: two half steps multiply
    // to the same factor as one whole step.
    float keep = m_settings.damping > 0 ? std::exp(-m_settings.damping * dt) : 1.0f;
    for (size_t i = 0; i < m_particles.size();) {
        Particle& p = m_particles[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The last particle fills the gap, and i stays put so that the moved one is still
            // processed in this step.
            p = m_particles.back();
            m_particles.pop_back();
            continue;
        }
        p.velocity = (p.velocity + gravity * dt) * keep;
        p.position += p.velocity * dt;
        p.rotation += p.rotationSpeed * dt;
        ++i;
    }

    if (!m_emitting) return;
    float rotation = 0;
    Affine frame = EmissionFrame(rotation);
    const float duration = m_settings.duration;
    float remaining = dt;
    // A step may cross the end of a cycle. With a duration of 5, a clock at 4.9 and a step of 0.3,
    // the first pass covers 4.9 to 5 and the second 0 to 0.2.
    while (remaining > 0) {
        float from = m_cycleTime;
        bool cycleEnds = from + remaining >= duration;
        float to = cycleEnds ? duration : from + remaining;
        // The fraction carries over between steps: at 10 per second and steps of 0.016 s each adds
        // 0.16, so the seventh reaches 1.12, emits one and keeps 0.12.
        m_rateCarry += m_settings.rateOverTime * (to - from);
        int due = int(m_rateCarry);
        m_rateCarry -= float(due);
        for (int i = 0; i < due; ++i) EmitOne(frame, rotation);
        EmitBurstsIn(from, to, cycleEnds, frame, rotation);
        if (!cycleEnds) {
            m_cycleTime = to;
            break;
        }
        remaining -= to - from;
        if (!m_settings.looping) {
            m_emitting = false;
            m_cycleTime = duration;
            break;
        }
        m_cycleTime = 0;
        if (duration <= 0) break;  // a cycle of no length would never let the step end
    }
}

void ParticleSystem::Draw(WorldDrawContext& context) {
    if (m_particles.empty()) return;
    bool local = m_settings.simulationSpace == SimulationSpace::Local;
    Affine toWorld = local ? transform().localToWorldMatrix() : Affine{};
    float baseRotation = local ? transform().rotation() : 0;
    const Sprite* sprite = m_settings.sprite;
    // A particle's size is its height in world units, whatever the sprite's own size.
    float perUnit = sprite && sprite->worldSize().y > 0 ? 1.0f / sprite->worldSize().y : 1.0f;
    bool sizeCurve = !m_settings.sizeOverLifetime.keys().empty();
    context.list().SetBlendMode(m_settings.blendMode);
    for (const Particle& p : m_particles) {
        // Stays below 1, since Simulate removes a particle once its age reaches its lifetime.
        float life = p.age / p.lifetime;
        Color color = p.color * m_settings.colorOverLifetime.Evaluate(life);
        // With a sprite 2 units high perUnit is 0.5, so a size of 3 becomes a scale of 1.5.
        float size = p.size * (sizeCurve ? m_settings.sizeOverLifetime.Evaluate(life) : 1.0f) * perUnit;
        context.DrawSprite(sprite, toWorld.Apply(p.position), p.rotation + baseRotation, {size, size}, color);
    }
    // The blend mode is state of the shared draw list, so it is put back for whatever draws next.
    context.list().SetBlendMode(BlendMode::Alpha);
}

}  // namespace engine
