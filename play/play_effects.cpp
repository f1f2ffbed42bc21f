/*
 * Describes each particle effect of the play world as a plain settings value and attaches such
 * values to objects. An effect starts from Burst, for a single puff, or Stream, for a flow that
 * lasts while it plays, and then sets its own picture, shape, ranges and colours; a few start from
 * another effect and change only what differs. AddEffect turns the finished settings into an
 * emitter on a new child object. Apart from the potion glow, the effects leave playOnAwake off, so
 * the caller has to start them.
 */
#include "play/play_effects.h"

#include "assets/art/art.h"
#include "platform/fx/particle_system.h"
#include "platform/scene/game_object.h"

using engine::AnimationCurve;
using engine::BlendMode;
using engine::Color;
using engine::ColorGradient;
using engine::EmitterShape;
using engine::ParticleSystemSettings;
using engine::SimulationSpace;

namespace play_effects {

namespace {
constexpr Color kGold{1, 0.86f, 0.4f, 1};
constexpr Color kWarmWhite{1, 0.97f, 0.88f, 1};
constexpr Color kPink{1, 0.45f, 0.8f, 1};
constexpr Color kLightPink{1, 0.8f, 0.95f, 1};
constexpr Color kCyan{0.55f, 0.95f, 1, 1};
constexpr Color kPaleBlue{0.8f, 0.92f, 1, 1};

/// Shows up at once and fades out over the particle's life.
ColorGradient FadeOut(float from = 1) {
    // The keys stay white and change only the alpha, so the hue is left to startColor. With the
    // default the alpha goes from 1 to 0.7 at 60% of the life, then drops to 0 over the rest.
    return {{0, {1, 1, 1, from}}, {0.6f, {1, 1, 1, from * 0.7f}}, {1, {1, 1, 1, 0}}};
}
/// Fades in quickly, then out.
ColorGradient FadeInOut(float peak = 1) {
    return {{0, {1, 1, 1, 0}}, {0.2f, {1, 1, 1, peak}}, {1, {1, 1, 1, 0}}};
}

/// One burst of `count` at the start, then nothing: the emitter stops after `duration`.
ParticleSystemSettings Burst(int count, float duration = 0.1f) {
    ParticleSystemSettings s;
    s.duration = duration;
    s.looping = false;
    s.playOnAwake = false;
    s.rateOverTime = 0;
    // The whole count comes out at time 0; with the rate at zero, nothing follows it.
    s.bursts = {{0, count}};
    // The cap equals the burst, so an effect that enlarges the burst afterwards must raise
    // maxParticles as well.
    s.maxParticles = count;
    return s;
}

/// A steady stream while playing.
ParticleSystemSettings Stream(float rate, int maxParticles) {
    ParticleSystemSettings s;
    s.duration = 1;
    s.looping = true;
    s.playOnAwake = false;
    s.rateOverTime = rate;
    // About rate times lifetime particles are alive at once, and the cap should stay above that or
    // the stream will show gaps. The double-jump trail, for one, emits 45 a second for at most
    // 0.45 s, about 20 alive under a cap of 24. Check this again when changing a rate or a
    // lifetime.
    s.maxParticles = maxParticles;
    return s;
}
}  // namespace

// Takes the settings by value and moves them into the component, so one effect function can serve
// many emitters without their sharing state. The sorting order is not part of the settings and is
// set on the emitter itself.
engine::ParticleSystem& AddEffect(engine::GameObject& parent, const char* name,
                                  ParticleSystemSettings settings, engine::Vector2 localPosition,
                                  int sortingOrder) {
    engine::GameObject& object = parent.CreateChild(name);
    object.transform().SetLocalPosition(localPosition);
    auto& system = object.AddComponent<engine::ParticleSystem>(std::move(settings));
    system.sortingOrder = sortingOrder;
    return system;
}

ParticleSystemSettings LandingDust() {
    ParticleSystemSettings s = Burst(10);
    s.sprite = Art(ArtId::DustPuff);
    s.shape = {.type = EmitterShape::Type::Cone, .radius = 0.3f, .angle = 85};
    s.startLifetime = {0.4f, 0.7f};
    s.startSpeed = {0.8f, 1.8f};
    s.startSize = {0.26f, 0.44f};
    s.startRotation = {0, 360};
    s.rotationSpeed = {-90, 90};
    s.startColor = {WithAlpha(kWarmWhite, 0.85f), WithAlpha(kPaleBlue, 0.7f)};
    s.colorOverLifetime = FadeOut();
    // The curve scales the start size, so the largest puff grows from about 0.31 to 0.66 units
    // while it fades.
    s.sizeOverLifetime = AnimationCurve::Linear(0, 0.7f, 1, 1.5f);
    s.damping = 5;
    // A slightly negative gravity lets the dust drift upward once the damping has taken its speed.
    s.gravityModifier = -0.03f;
    // In world space the dust stays where it was kicked up, even if the object carrying the
    // emitter moves on.
    s.simulationSpace = SimulationSpace::World;
    return s;
}

ParticleSystemSettings AppearSparkle() {
    ParticleSystemSettings s = Burst(14);
    s.sprite = Art(ArtId::Sparkle);
    s.shape = {.type = EmitterShape::Type::Circle, .radius = 0.7f};
    s.startLifetime = {0.45f, 0.9f};
    s.startSpeed = {0.3f, 1.2f};
    s.startSize = {0.18f, 0.36f};
    s.startRotation = {0, 45};
    s.rotationSpeed = {-120, 120};
    s.startColor = {kGold, kWarmWhite};
    s.colorOverLifetime = FadeInOut();
    s.damping = 2;
    s.blendMode = BlendMode::Additive;
    return s;
}

// Also the base of PotionRing and SideOutRing, so a change to the sprite, the fade, the growth or
// the blending here shows in those two as well.
ParticleSystemSettings AppearRing() {
    ParticleSystemSettings s = Burst(1);
    s.sprite = Art(ArtId::Ring);
    s.startLifetime = 0.45f;
    s.startSpeed = 0;
    s.startSize = 1.2f;
    s.startColor = WithAlpha(kGold, 0.9f);
    s.colorOverLifetime = FadeOut();
    // One motionless particle makes the ring; only its size changes, from 1.2 × 0.2 = 0.24 to 1.2
    // × 1.6 = 1.92 units.
    s.sizeOverLifetime = AnimationCurve::Linear(0, 0.2f, 1, 1.6f);
    s.blendMode = BlendMode::Additive;
    return s;
}

ParticleSystemSettings PotionTaken() {
    ParticleSystemSettings s = Burst(14);
    s.sprite = Art(ArtId::Sparkle);
    s.shape = {.type = EmitterShape::Type::Circle, .radius = 0.15f};
    s.startLifetime = {0.4f, 0.8f};
    s.startSpeed = {1.2f, 2.6f};
    s.startSize = {0.16f, 0.32f};
    s.startRotation = {0, 45};
    s.rotationSpeed = {-180, 180};
    s.startColor = {kPink, kLightPink};
    s.colorOverLifetime = FadeOut();
    s.damping = 4;
    s.gravityModifier = -0.05f;
    s.blendMode = BlendMode::Additive;
    // The twinkles stay at the spot where the potion was taken instead of following the emitter's
    // object.
    s.simulationSpace = SimulationSpace::World;
    return s;
}

ParticleSystemSettings PotionRing() {
    ParticleSystemSettings s = AppearRing();
    s.startLifetime = 0.35f;
    // The inherited growth curve still applies, so this ring opens from 0.18 to 1.44 units.
    s.startSize = 0.9f;
    s.startColor = WithAlpha(kPink, 0.9f);
    s.simulationSpace = SimulationSpace::World;
    return s;
}

ParticleSystemSettings PotionGlow() {
    // A slow rate keeps the glow sparse: at 3 a second and 0.7 to 1.1 s of life, two or three
    // twinkles show at a time.
    ParticleSystemSettings s = Stream(3, 6);
    s.playOnAwake = true;  // it shines whenever the potion is shown
    s.sprite = Art(ArtId::Sparkle);
    s.shape = {.type = EmitterShape::Type::Circle, .radius = 0.22f};
    s.startLifetime = {0.7f, 1.1f};
    s.startSpeed = {0.05f, 0.2f};
    s.startSize = {0.08f, 0.16f};
    s.startColor = {kLightPink, kWarmWhite};
    s.colorOverLifetime = FadeInOut(0.9f);
    s.blendMode = BlendMode::Additive;
    return s;
}

ParticleSystemSettings LeaveWind() {
    ParticleSystemSettings s = Stream(26, 16);
    s.sprite = Art(ArtId::WindStreak);
    s.shape = {.type = EmitterShape::Type::Box, .boxSize = {0.6f, 0.35f}};
    s.startLifetime = {0.25f, 0.4f};
    // The streaks have no speed of their own. Left in world space by a moving emitter, they trail
    // behind it; simulated in the emitter's space they would travel along with it.
    s.startSpeed = 0;
    s.startSize = {0.05f, 0.09f};
    s.startColor = {WithAlpha(kPaleBlue, 0.7f), WithAlpha(Color::White(), 0.5f)};
    s.colorOverLifetime = FadeOut();
    s.simulationSpace = SimulationSpace::World;
    return s;
}

ParticleSystemSettings DoubleJumpAura() {
    ParticleSystemSettings s = Stream(16, 20);
    s.sprite = Art(ArtId::Sparkle);
    s.shape = {.type = EmitterShape::Type::Box, .boxSize = {0.8f, 1.1f}};
    s.startLifetime = {0.6f, 1.0f};
    s.startSpeed = {0.3f, 0.9f};
    s.startSize = {0.16f, 0.3f};
    s.startRotation = {0, 45};
    s.rotationSpeed = {-90, 90};
    s.startColor = {kGold, kCyan};
    // Each spark is brightest a fifth of the way through its life, so it neither pops in nor cuts
    // off.
    s.colorOverLifetime = FadeInOut();
    s.blendMode = BlendMode::Additive;
    return s;
}

ParticleSystemSettings GaugeWind() {
    ParticleSystemSettings s = Stream(9, 10);
    s.sprite = Art(ArtId::WindStreak);
    s.shape = {.type = EmitterShape::Type::Edge, .radius = 0.45f};
    s.startLifetime = {0.6f, 0.9f};
    s.startSpeed = {0.9f, 1.5f};
    s.startSize = {0.08f, 0.13f};
    s.startRotation = 90;  // streaks pointing up, the way the wind blows
    s.startColor = {WithAlpha(kCyan, 0.6f), WithAlpha(Color::White(), 0.45f)};
    s.colorOverLifetime = FadeInOut();
    s.blendMode = BlendMode::Additive;
    return s;
}

ParticleSystemSettings DoubleJumpTrail() {
    ParticleSystemSettings s = Stream(45, 24);
    s.sprite = Art(ArtId::WindStreak);
    s.shape = {.type = EmitterShape::Type::Edge, .radius = 0.3f};
    s.startLifetime = {0.25f, 0.45f};
    // As with LeaveWind, the path is drawn by the emitter's own movement: a streak is dropped
    // about every 0.022 s and stays there until it fades.
    s.startSpeed = 0;
    s.startSize = {0.14f, 0.22f};
    // Turns the streaks upright, along the line of the jump.
    s.startRotation = 90;
    s.startColor = {kCyan, kGold};
    s.colorOverLifetime = FadeOut();
    s.blendMode = BlendMode::Additive;
    s.simulationSpace = SimulationSpace::World;
    return s;
}

ParticleSystemSettings DoubleJumpTrailSparks() {
    // Fewer and rounder than the streaks, these sparks spread on all sides of the same path and
    // drift slowly away from it.
    ParticleSystemSettings s = Stream(30, 24);
    s.sprite = Art(ArtId::Sparkle);
    s.shape = {.type = EmitterShape::Type::Circle, .radius = 0.35f};
    s.startLifetime = {0.3f, 0.6f};
    s.startSpeed = {0.1f, 0.5f};
    s.startSize = {0.14f, 0.26f};
    s.startColor = {kGold, kWarmWhite};
    s.colorOverLifetime = FadeOut();
    s.blendMode = BlendMode::Additive;
    s.simulationSpace = SimulationSpace::World;
    return s;
}

ParticleSystemSettings HitStar() {
    ParticleSystemSettings s = Burst(1);
    s.sprite = Art(ArtId::StarBurst);
    s.startLifetime = 0.5f;
    s.startSpeed = 0;
    s.startSize = 1.5f;
    s.startRotation = {0, 30};
    // Over its half second the star turns by 45 degrees, from a starting angle between 0 and 30 so
    // that repeated hits don't look identical.
    s.rotationSpeed = 90;
    s.startColor = Color{1, 0.95f, 0.6f, 1};
    s.colorOverLifetime = FadeOut();
    s.sizeOverLifetime = AnimationCurve::Linear(0, 0.5f, 1, 1.4f);
    s.blendMode = BlendMode::Additive;
    return s;
}

ParticleSystemSettings HitSparks() {
    ParticleSystemSettings s = Burst(12);
    s.sprite = Art(ArtId::Sparkle);
    s.shape = {.type = EmitterShape::Type::Circle, .radius = 0.1f};
    s.startLifetime = {0.35f, 0.7f};
    s.startSpeed = {2, 4};
    s.startSize = {0.18f, 0.32f};
    s.startColor = {Color{1, 0.95f, 0.6f, 1}, Color{1, 0.55f, 0.3f, 1}};
    s.colorOverLifetime = FadeOut();
    // Strong damping makes the sparks shoot out and then brake, which keeps the flash close to the
    // point of impact.
    s.damping = 5;
    s.blendMode = BlendMode::Additive;
    return s;
}

ParticleSystemSettings SideOutRing() {
    ParticleSystemSettings s = AppearRing();
    // Slower and larger than the ring it starts from: it opens from 0.32 to 2.56 units over half a
    // second.
    s.startLifetime = 0.5f;
    s.startSize = 1.6f;
    s.startColor = WithAlpha(Color{1, 0.5f, 0.45f, 1}, 0.95f);
    return s;
}

ParticleSystemSettings SideOutSparks() {
    ParticleSystemSettings s = HitSparks();
    // Both the burst and the cap go up from the 12 of HitSparks; with the burst alone raised, the
    // cap would still hold it to 12.
    s.bursts = {{0, 16}};
    s.maxParticles = 16;
    s.startSpeed = {2.5f, 5};
    s.startColor = {Color{1, 0.6f, 0.5f, 1}, kGold};
    return s;
}

}  // namespace play_effects
