#pragma once
#include <vector>

#include "platform/core/animation_curve.h"
#include "platform/core/color_gradient.h"
#include "platform/core/math.h"
#include "platform/render/draw_list.h"
#include "platform/render/texture.h"

namespace engine {

/// A value drawn uniformly from [min, max] for each particle; one number makes it constant.
struct ParticleRange {
    float min = 0, max = 0;
    constexpr ParticleRange() = default;
    constexpr ParticleRange(float value) : min(value), max(value) {}
    constexpr ParticleRange(float lo, float hi) : min(lo), max(hi) {}
};

/// A colour picked for each particle somewhere between two colours; one colour makes it constant.
struct ParticleColorRange {
    Color min, max;
    constexpr ParticleColorRange() = default;
    constexpr ParticleColorRange(Color value) : min(value), max(value) {}
    constexpr ParticleColorRange(Color lo, Color hi) : min(lo), max(hi) {}
};

/// `count` particles at once when the emitter's clock passes `time` (seconds into its duration).
struct ParticleBurst {
    float time = 0;
    int count = 0;
};

/// Where new particles start, in the emitter's own space, and where they head.
struct EmitterShape {
    enum class Type {
        Point,   // at the origin, heading any way
        Circle,  // anywhere inside the circle of `radius`, heading away from its centre
        Box,     // anywhere inside `boxSize` centred on the origin, heading up (+y)
        Cone,    // on a base `radius` either side of the origin, heading up within `angle`, the
                 // outer edges leaning out most, like a spray
        Edge     // on a line `radius` either side of the origin along x, heading up
    };
    Type type = Type::Point;
    float radius = 1;
    Vector2 boxSize{1, 1};
    float angle = 25;  // degrees from up at the cone's outer edge
};

enum class SimulationSpace {
    Local,  // particles move with the emitter's object
    World   // particles stay where they were emitted while the emitter moves on
};

/// Everything an emitter is made of, with defaults close to those of common engines. Sizes and
/// speeds are world units; angles are degrees.
struct ParticleSystemSettings {
    float duration = 5;  // seconds of one emission cycle
    bool looping = true;
    bool playOnAwake = true;  // starts whenever its object is shown
    ParticleRange startLifetime = 5;
    ParticleRange startSpeed = 5;
    ParticleRange startSize = 1;
    ParticleRange startRotation = 0;
    ParticleColorRange startColor = Color::White();
    float gravityModifier = 0;  // multiples of 9.81 units/s² downward
    float rateOverTime = 10;    // particles per second while emitting
    std::vector<ParticleBurst> bursts;
    EmitterShape shape;
    SimulationSpace simulationSpace = SimulationSpace::Local;
    ColorGradient colorOverLifetime;  // multiplies the start colour, over 0..1 of a particle's life
    AnimationCurve sizeOverLifetime;  // multiplies the start size; no keys means 1 throughout
    ParticleRange rotationSpeed = 0;  // degrees per second
    float damping = 0;                // speed decays as e^(−damping × seconds)
    int maxParticles = 1000;          // the pool's size; emission beyond it is dropped
    const Sprite* sprite = nullptr;   // null draws flat squares; white sprites take the colour
    // SDL's software renderer fills unturned flat squares without additive blending: give
    // additive effects a sprite (they want a soft one anyway).
    BlendMode blendMode = BlendMode::Alpha;
};

}  // namespace engine
