#pragma once
#include <span>
#include <vector>

#include "platform/core/affine.h"
#include "platform/fx/particle_settings.h"
#include "platform/render/world_renderer.h"

namespace engine {

/// One live particle, in the emitter's simulation space.
struct Particle {
    Vector2 position;
    Vector2 velocity;
    float rotation = 0;  // degrees
    float rotationSpeed = 0;
    float size = 1;
    Color color;
    float age = 0;
    float lifetime = 1;
};

/// An emitter drawn into the world. Its pool is allocated when settings are applied, so playing
/// allocates nothing; random draws come from the engine's shared generator, so a seeded run
/// emits the same particles every time. It advances on game time and stands still at time scale 0.
class ParticleSystem : public WorldRenderer {
public:
    using Settings = ParticleSystemSettings;
    enum class StopBehavior { StopEmitting, StopEmittingAndClear };

    ParticleSystem() : ParticleSystem(Settings{}) {}
    explicit ParticleSystem(Settings settings);

    const Settings& settings() const { return m_settings; }
    /// Replaces the settings and sizes the pool anew; live particles beyond its size are dropped.
    void SetSettings(Settings settings);
    /// Colours the particles emitted from now on (those in flight keep theirs), without the copy of
    /// the whole settings that SetSettings takes: cheap enough to recolour an effect every time it plays.
    void SetStartColor(ParticleColorRange color) { m_settings.startColor = color; }

    /// Starts emitting from the beginning of the cycle; a system already emitting goes on as it was.
    void Play(bool withChildren = true);
    /// Ends emission; particles in flight live out their lives unless cleared.
    void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
    /// Removes every live particle.
    void Clear(bool withChildren = true);
    /// True while emitting or while any particle is alive.
    bool IsPlaying(bool withChildren = true) const;
    bool isEmitting() const { return m_emitting; }
    /// Emits `count` particles now, whether or not the system is playing.
    void Emit(int count);
    /// Advances this system alone by `deltaSeconds`: ages and moves particles, then emits.
    void Simulate(float deltaSeconds);

    int particleCount() const { return int(m_particles.size()); }
    std::span<const Particle> particles() const { return m_particles; }

    void Draw(WorldDrawContext& context) override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    /// Bursts whose time lies in [from, to), or [from, to] when the cycle ends at `to`.
    void EmitBurstsIn(float from, float to, bool includeEnd, const Affine& toSim, float simRotation);
    void EmitOne(const Affine& toSim, float simRotation);
    /// Where new particles are placed: the world for world-space systems, else the object itself.
    Affine EmissionFrame(float& rotation) const;

    Settings m_settings;
    std::vector<Particle> m_particles;  // capacity fixed at maxParticles
    bool m_emitting = false;
    float m_cycleTime = 0;  // seconds into the current emission cycle
    float m_rateCarry = 0;  // fraction of a particle owed by the emission rate
};

}  // namespace engine
