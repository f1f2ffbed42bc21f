/*
 * Checks that a particle effect can be lent to another parent while it plays and comes back
 * afterwards. The test builds an owner that moves below a root that does not, starts the effect on
 * the root, moves the owner away, and then waits for the particles to die.
 */
#include "play/particle_play_in_parent.h"

#include <gtest/gtest.h>

#include "platform/fx/particle_system.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/world.h"
#include "support/test_engine.h"

namespace {
// Four particles at time 0 and no more. The effect is over once they have lived their 0.5 seconds,
// which gives the test a known end.
engine::ParticleSystemSettings ShortBurst() {
    engine::ParticleSystemSettings s;
    s.duration = 0.1f;
    s.looping = false;
    s.playOnAwake = false;
    s.rateOverTime = 0;
    s.bursts = {{0, 4}};
    s.startLifetime = 0.5f;
    s.maxParticles = 4;
    return s;
}
}  // namespace

TEST(ParticlePlayInParent, StaysWhereItStartedWhileItsOwnerMovesThenReturnsToItsPlace) {
    test_support::TestEngine engine;
    engine::Scene& scene = engine.EmptyScene();
    ParticlePlayInParent* effect = nullptr;
    engine::GameObject& root = engine->world().Instantiate([&](engine::Scene& s) -> engine::GameObject& {
        engine::GameObject& still = s.CreateObject("Still");
        engine::GameObject& owner = still.CreateChild("Owner");
        engine::GameObject& burst = owner.CreateChild("Burst");
        burst.transform().SetLocalPosition({0.3f, 0.2f, 0});
        burst.AddComponent<engine::ParticleSystem>(ShortBurst());
        // A nested system, so the effect under test has a child system as well as its own.
        burst.CreateChild("Sparks").AddComponent<engine::ParticleSystem>(ShortBurst());
        effect = &burst.AddComponent<ParticlePlayInParent>();
        return still;
    });
    (void)scene;
    engine.Step();
    engine::Transform& owner = *root.transform().GetChild(0);
    engine::Transform& burst = effect->transform();

    engine::Vector3 startedAt = burst.position();
    effect->ShowParticle(&root.transform(), &owner);
    EXPECT_EQ(burst.parent(), &root.transform());
    EXPECT_TRUE(burst.gameObject().GetComponent<engine::ParticleSystem>()->IsPlaying());
    // Still a child of the owner, the burst would be carried along by this move.
    owner.SetLocalPosition({5, 1, 0});
    engine.Step(10);
    EXPECT_EQ(burst.position(), startedAt) << "the burst stays while its owner moves on";
    EXPECT_TRUE(effect->isDetached());

    // Together with the ten frames before, this makes 50 frames or about 0.83 seconds, well past
    // the 0.5 second lifetime.
    engine.Step(40);
    EXPECT_FALSE(effect->isDetached());
    EXPECT_EQ(burst.parent(), &owner);
    // The local offset is restored and not the old world position, so the effect is ready at the
    // owner's new place.
    EXPECT_EQ(burst.localPosition(), (engine::Vector3{0.3f, 0.2f, 0}));
}
