#pragma once
#include "platform/fx/particle_settings.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

// The particle effects of the play world, all drawn with the white tintable particle pictures.
// None plays by itself: the game starts each one when its moment comes.
namespace play_effects {

/// A child object at `localPosition` carrying an emitter with these settings.
engine::ParticleSystem& AddEffect(engine::GameObject& parent, const char* name,
                                  engine::ParticleSystemSettings settings, engine::Vector2 localPosition,
                                  int sortingOrder);

// Carpets.
engine::ParticleSystemSettings LandingDust();    // puffs kicked up where Pello touches down
engine::ParticleSystemSettings AppearSparkle();  // twinkles as a carpet appears
engine::ParticleSystemSettings AppearRing();     // with a ring opening out
engine::ParticleSystemSettings PotionTaken();    // pink twinkles where the potion was
engine::ParticleSystemSettings PotionRing();
engine::ParticleSystemSettings PotionGlow();  // a few slow twinkles around a potion waiting to be taken
engine::ParticleSystemSettings LeaveWind();   // streaks left behind by a carpet flying away

// Pello.
engine::ParticleSystemSettings DoubleJumpAura();   // golden sparks rising around him while armed
engine::ParticleSystemSettings GaugeWind();        // wind curling up around him one potion short of full
engine::ParticleSystemSettings DoubleJumpTrail();  // streaks along the path of a double jump
engine::ParticleSystemSettings DoubleJumpTrailSparks();
engine::ParticleSystemSettings HitStar();  // the flash of hitting a carpet's side
engine::ParticleSystemSettings HitSparks();
engine::ParticleSystemSettings SideOutRing();  // the flash at the screen's edge when thrown off
engine::ParticleSystemSettings SideOutSparks();

}  // namespace play_effects
