/*
 * Tests the particle emitter through a headless engine whose clock moves only when a test steps
 * it, so counts can be worked out from elapsed time. Most tests start from settings that emit
 * nothing, switch on the one feature under test, and then advance by whole engine frames or by
 * calling Simulate with chosen steps. The drawing tests add a camera and turn the quads of a drawn
 * frame back into screen positions. Lifetimes and margins are chosen so that each expected count
 * stays clear of a frame's edge or of rounding.
 */
#include "platform/fx/particle_system.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "support/draw_list_probe.h"
#include "support/test_engine.h"

using namespace engine;
using test_support::TestEngine;

namespace {

/// An emitter that does nothing by itself: no rate, still particles that live long, not started.
ParticleSystem::Settings Still() {
    ParticleSystem::Settings s;
    s.playOnAwake = false;
    s.rateOverTime = 0;
    s.startSpeed = 0;
    s.startLifetime = 10;
    s.startSize = 0.1f;
    return s;
}

class ParticleSystemTest : public ::testing::Test {
protected:
    // Without a parent the object goes directly into the scene. Systems made earlier in the same
    // test stay there, so a loop that calls this adds a new one beside the old.
    ParticleSystem& Make(ParticleSystem::Settings settings, GameObject* parent = nullptr) {
        GameObject& o = parent ? parent->CreateChild("fx") : scene.CreateObject("fx");
        return o.AddComponent<ParticleSystem>(std::move(settings));
    }
    /// Frames of 1/60 s until `seconds` of game time have passed.
    void Run(float seconds) { engine.Step(int(std::lround(seconds * 60))); }

    // Must be declared before the scene, which is initialised from it.
    TestEngine engine;
    Scene& scene = engine.EmptyScene();
};

TEST_F(ParticleSystemTest, BurstsEmitExactlyTheirCountsWhenTheClockPassesThem) {
    auto s = Still();
    s.looping = false;
    s.duration = 1;
    // Lifetimes of 10 s outlast the whole test, so the count only grows: 5, then 5 + 3 = 8, then 8
    // + 2 = 10.
    s.bursts = {{0, 5}, {0.31f, 3}, {1, 2}};  // the last one sits on the cycle's end
    ParticleSystem& fx = Make(s);
    fx.Play();
    engine.Step();
    EXPECT_EQ(fx.particleCount(), 5);
    // 0.28 × 60 rounds to 17 frames. With the one before, that makes 18 frames or 0.3 s, just
    // short of the burst at 0.31.
    Run(0.28f);
    EXPECT_EQ(fx.particleCount(), 5);
    // Three more frames bring the clock to 0.35 s, past the second burst.
    Run(0.05f);
    EXPECT_EQ(fx.particleCount(), 8);
    Run(1);
    EXPECT_EQ(fx.particleCount(), 10);
    EXPECT_FALSE(fx.isEmitting());  // a cycle that does not loop ends emission
    // A second cycle would fire the bursts again, so an unchanged count shows that none began.
    Run(1);
    EXPECT_EQ(fx.particleCount(), 10);
}

TEST_F(ParticleSystemTest, LoopingBurstsFireOncePerCycleWhateverTheStepSize) {
    // Every plan adds up to 1.2 s. The single step of 1.2 crosses two cycle ends at once, and must
    // still fire the bursts of the cycles it jumps over.
    const std::vector<std::vector<float>> stepPlans = {
        std::vector<float>(72, 1.0f / 60), {1.2f}, {0.6f, 0.6f}, {0.5f, 0.5f, 0.2f}};
    for (const auto& steps : stepPlans) {
        auto s = Still();
        s.duration = 0.5f;
        s.bursts = {{0, 4}};
        ParticleSystem& fx = Make(s);
        fx.Play();
        // Simulate is called directly, without engine frames, so the system advances by exactly
        // these steps.
        for (float dt : steps) fx.Simulate(dt);
        EXPECT_EQ(fx.particleCount(), 12) << "cycles start at 0, 0.5 and 1.0; " << steps.size() << " steps";
    }
}

TEST_F(ParticleSystemTest, RateOverTimeEmitsTheSameWhateverTheStepSize) {
    for (int steps : {63, 7, 1}) {
        auto s = Still();
        s.rateOverTime = 10;
        ParticleSystem& fx = Make(s);
        fx.Play();
        // At 10 a second, 1.05 s is worth 10.5 particles, so ten whole ones. The spare half keeps
        // the rounding of 63 small steps from changing the count.
        for (int i = 0; i < steps; ++i) fx.Simulate(1.05f / float(steps));
        EXPECT_EQ(fx.particleCount(), 10) << steps << " steps";
    }
}

TEST_F(ParticleSystemTest, ParticlesDieAtTheEndOfTheirLifetime) {
    auto s = Still();
    // Each particle draws its own lifetime from this range. At 0.15 s none can have died, at 0.45
    // s some have and some have not, and at 0.55 s all have.
    s.startLifetime = {0.2f, 0.5f};
    ParticleSystem& fx = Make(s);
    fx.Emit(20);
    Run(0.15f);
    EXPECT_EQ(fx.particleCount(), 20);
    Run(0.3f);
    EXPECT_GT(fx.particleCount(), 0);
    EXPECT_LT(fx.particleCount(), 20);
    Run(0.1f);
    EXPECT_EQ(fx.particleCount(), 0);
}

TEST_F(ParticleSystemTest, StopEmittingKeepsPlayingUntilTheLastParticleDies) {
    auto s = Still();
    s.rateOverTime = 20;
    s.startLifetime = 1;
    ParticleSystem& fx = Make(s);
    fx.Play();
    Run(0.5f);
    fx.Stop(true, ParticleSystem::StopBehavior::StopEmitting);
    int alive = fx.particleCount();
    EXPECT_GT(alive, 0);
    EXPECT_FALSE(fx.isEmitting());
    EXPECT_TRUE(fx.IsPlaying());
    // The oldest particle is now at most 0.9 s old, under its lifetime of 1 s.
    Run(0.4f);
    EXPECT_EQ(fx.particleCount(), alive) << "nothing new after the stop, nothing old yet expired";
    EXPECT_TRUE(fx.IsPlaying());
    // It is now 1.1 s since the stop, so even the youngest particle has expired.
    Run(0.7f);
    EXPECT_EQ(fx.particleCount(), 0);
    EXPECT_FALSE(fx.IsPlaying());
}

TEST_F(ParticleSystemTest, StopAndClearEndsPlayingAtOnce) {
    auto s = Still();
    s.rateOverTime = 20;
    ParticleSystem& fx = Make(s);
    fx.Play();
    Run(0.5f);
    fx.Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
    EXPECT_EQ(fx.particleCount(), 0);
    EXPECT_FALSE(fx.IsPlaying());
    // More time passes to show that emission ended too, not just that the pool was emptied once.
    Run(0.5f);
    EXPECT_EQ(fx.particleCount(), 0);
}

TEST_F(ParticleSystemTest, PlayStopAndIsPlayingReachShownDescendants) {
    ParticleSystem& root = Make(Still());
    ParticleSystem& child = Make(Still(), &root.gameObject());
    ParticleSystem& grandchild = Make(Still(), &child.gameObject());
    ParticleSystem& hidden = Make(Still(), &root.gameObject());
    hidden.gameObject().SetActive(false);

    // Passing false keeps the call to this one system; by default it reaches the descendants as
    // well.
    root.Play(false);
    EXPECT_TRUE(root.isEmitting());
    EXPECT_FALSE(child.isEmitting());
    root.Stop(false);
    root.Play();
    EXPECT_TRUE(child.isEmitting());
    EXPECT_TRUE(grandchild.isEmitting());
    EXPECT_FALSE(hidden.isEmitting()) << "a hidden system would never finish";

    root.Stop();
    EXPECT_FALSE(grandchild.isEmitting());
    // Emit works on a stopped system. This gives the grandchild a live particle while nothing in
    // the tree is emitting, which tells the two forms of IsPlaying apart.
    grandchild.Emit(1);
    EXPECT_FALSE(root.IsPlaying(false));
    EXPECT_TRUE(root.IsPlaying()) << "a descendant's particle is still alive";
    // Clear must reach the grandchild as well, since its particle was all that kept the tree
    // playing.
    root.Clear();
    EXPECT_FALSE(root.IsPlaying());
}

TEST_F(ParticleSystemTest, PlayOnAwakeStartsWhenTheObjectIsShown) {
    auto s = Still();
    s.playOnAwake = true;
    ParticleSystem& fx = Make(s);
    // No frame has been stepped yet: adding the component to a shown object is enough to start it.
    EXPECT_TRUE(fx.isEmitting());
    fx.Stop();
    fx.gameObject().SetActive(false);
    fx.gameObject().SetActive(true);
    EXPECT_TRUE(fx.isEmitting());
    EXPECT_FALSE(Make(Still()).isEmitting());
}

TEST_F(ParticleSystemTest, FrozenAtTimeScaleZero) {
    auto s = Still();
    s.startLifetime = 0.1f;
    s.rateOverTime = 30;
    s.bursts = {{0, 2}};
    ParticleSystem& fx = Make(s);
    engine->time().SetTimeScale(0);
    // Even the burst at time 0 waits for the clock to move, so Play alone emits nothing.
    fx.Play();
    Run(1);
    EXPECT_EQ(fx.particleCount(), 0) << "no emission while time stands still";
    // Ends the rate and the burst, so that the three particles emitted by hand are the only ones
    // counted from here on.
    fx.Stop();
    fx.Emit(3);
    Run(1);
    EXPECT_EQ(fx.particleCount(), 3) << "no ageing while time stands still";
    engine->time().SetTimeScale(1);
    Run(0.2f);
    EXPECT_EQ(fx.particleCount(), 0);
}

TEST_F(ParticleSystemTest, ThePoolIsFixedAndExtraParticlesAreDropped) {
    auto s = Still();
    s.maxParticles = 5;
    s.rateOverTime = 100;
    s.startLifetime = 0.2f;
    ParticleSystem& fx = Make(s);
    fx.Emit(10);
    EXPECT_EQ(fx.particleCount(), 5);
    const Particle* storage = fx.particles().data();
    fx.Play();
    // At 100 a second and 0.2 s of life about 20 particles would be alive, four times the pool. It
    // stays full while the dead are replaced many times over, which would expose any growth of the
    // storage.
    Run(1);
    EXPECT_EQ(fx.particleCount(), 5);
    EXPECT_EQ(fx.particles().data(), storage) << "the pool was reallocated while playing";
}

TEST_F(ParticleSystemTest, SetStartColorRecoloursOnlyLaterParticles) {
    ParticleSystem& fx = Make(Still());
    fx.Emit(1);
    fx.SetStartColor(Color{1, 0, 0, 1});
    fx.Emit(1);
    ASSERT_EQ(fx.particleCount(), 2);
    EXPECT_EQ(fx.particles()[0].color, Color::White());
    EXPECT_EQ(fx.particles()[1].color, (Color{1, 0, 0, 1}));
}

TEST_F(ParticleSystemTest, ShapesPlaceAndAimNewParticles) {
    struct Case {
        EmitterShape shape;
        // A plain function pointer is enough because the lambdas below capture nothing.
        bool (*fits)(const Particle&);
    };
    const Case cases[] = {
        {{.type = EmitterShape::Type::Point},
         [](const Particle& p) {
             // The direction is free here; only the place and the speed of 2 are fixed.
             return p.position == Vector2{} && std::fabs(p.velocity.Length() - 2) < 1e-4f;
         }},
        {{.type = EmitterShape::Type::Circle, .radius = 1.5f},
         [](const Particle& p) {
             // A cross product near zero means that velocity and position lie on one line, and a
             // dot product that is not negative means that they point the same way, outward.
             float r = p.position.Length();
             // heading straight out from the centre
             return r <= 1.5f + 1e-4f &&
                    std::fabs(p.position.x * p.velocity.y - p.position.y * p.velocity.x) < 1e-3f &&
                    p.position.x * p.velocity.x + p.position.y * p.velocity.y >= 0;
         }},
        {{.type = EmitterShape::Type::Box, .boxSize = {2, 1}},
         [](const Particle& p) {
             // The box size is the full extent, so positions reach half of it to each side: 1
             // across and 0.5 up.
             return std::fabs(p.position.x) <= 1 && std::fabs(p.position.y) <= 0.5f &&
                    p.velocity == Vector2{0, 2};
         }},
        {{.type = EmitterShape::Type::Cone, .radius = 1, .angle = 30},
         [](const Particle& p) {
             // With x given first, atan2 measures the angle from straight up, positive to the
             // right. A particle at x = 0.5 on a base of radius 1 should lean 15 degrees, half of
             // the cone's 30.
             float lean = std::atan2(p.velocity.x, p.velocity.y) * math::kRad2Deg;
             // the outer edge leans out most: lean follows the place on the base
             return p.position.y == 0 && std::fabs(p.position.x) <= 1 &&
                    std::fabs(lean - 30 * p.position.x) < 1e-2f;
         }},
        {{.type = EmitterShape::Type::Edge, .radius = 2},
         [](const Particle& p) {
             return p.position.y == 0 && std::fabs(p.position.x) <= 2 && p.velocity == Vector2{0, 2};
         }},
    };
    for (const Case& c : cases) {
        auto s = Still();
        s.shape = c.shape;
        s.startSpeed = 2;
        ParticleSystem& fx = Make(s);
        fx.Emit(200);
        // The checks for each shape would also pass if every particle sat at the centre. The
        // largest sideways offset plus sideways speed rules that out.
        float spread = 0;
        for (const Particle& p : fx.particles()) {
            EXPECT_TRUE(c.fits(p)) << "shape " << int(c.shape.type) << " at " << p.position.x << ", "
                                   << p.position.y;
            spread = std::max(spread, std::fabs(p.position.x) + std::fabs(p.velocity.x));
        }
        EXPECT_GT(spread, 0.5f) << "shape " << int(c.shape.type) << " does not spread";
    }
}

// One engine at a time: each run makes its own, so this test has no fixture engine.
TEST(ParticleSystemSeedTest, SeededRunsEmitTheSameParticles) {
    // The engine lives inside the lambda, so the first is gone before the second run makes its
    // own. Both use seed 7.
    auto run = [] {
        TestEngine seeded(GraphicsMode::Null, 7);
        Scene& scene = seeded.EmptyScene();
        auto s = Still();
        s.startSpeed = {1, 3};
        s.startSize = {0.1f, 0.4f};
        s.rateOverTime = 30;
        ParticleSystem& fx = scene.CreateObject("fx").AddComponent<ParticleSystem>(s);
        fx.Play();
        seeded.Step(20);
        std::vector<float> values;
        for (const Particle& p : fx.particles())
            values.insert(values.end(), {p.position.x, p.position.y, p.size});
        return values;
    };
    std::vector<float> first = run();
    EXPECT_FALSE(first.empty());
    // Compared without tolerance: the same seed and the same frames must give identical floats.
    EXPECT_EQ(first, run());
}

/// Drawing: the view has 100 pixels a unit on a 640 × 1136 screen, centred on the world origin.
class ParticleDrawTest : public ParticleSystemTest {
protected:
    ParticleDrawTest() { scene.CreateObject("camera").AddComponent<Camera>(); }
    /// Centres of the quads of the scene drawn as it stands, in screen pixels.
    std::vector<Vector2> QuadCentres() { return test_support::QuadCentres(engine->DrawFrame()); }
};

TEST_F(ParticleDrawTest, WorldSpaceParticlesStayWhereEmittedWhileLocalOnesFollow) {
    struct Case {
        SimulationSpace space;
        float expectedX;
    };
    // The carrier moves one unit, or 100 pixels, after the particle was emitted. In world space
    // the particle stays at the centre, 320; in local space it moves along to 420.
    for (Case c : {Case{SimulationSpace::World, 320}, Case{SimulationSpace::Local, 420}}) {
        GameObject& carrier = scene.CreateObject("carrier");
        auto s = Still();
        s.simulationSpace = c.space;
        ParticleSystem& fx = Make(s, &carrier);
        fx.Emit(1);
        carrier.transform().SetLocalPosition({1, 0, 0});
        engine.Step();
        ASSERT_EQ(QuadCentres().size(), 1u);
        EXPECT_NEAR(QuadCentres()[0].x, c.expectedX, 0.01f) << int(c.space);
        EXPECT_NEAR(QuadCentres()[0].y, 568, 0.01f);
        // Takes the carrier and its emitter out of the scene, since the next case expects exactly
        // one quad.
        engine->world().Destroy(carrier);
        engine.Step();
    }
}

TEST_F(ParticleDrawTest, WorldSpaceEmissionStartsWhereTheEmitterIsThen) {
    auto s = Still();
    s.simulationSpace = SimulationSpace::World;
    ParticleSystem& fx = Make(s);
    fx.transform().SetLocalPosition({-1, 2, 0});
    fx.transform().SetLocalRotation(90);
    fx.Emit(1);
    // This move comes after the emission and must not matter. The particle stays at (-1, 2), which
    // is 320 - 100 = 220 across and 568 - 200 = 368 down, as y grows downward on screen.
    fx.transform().SetLocalPosition({1, 0, 0});
    engine.Step();
    ASSERT_EQ(QuadCentres().size(), 1u);
    EXPECT_NEAR(QuadCentres()[0].x, 220, 0.01f);
    EXPECT_NEAR(QuadCentres()[0].y, 368, 0.01f);
}

TEST_F(ParticleDrawTest, ColourAndSizeFollowTheParticlesLife) {
    auto s = Still();
    s.startLifetime = 1;
    s.startSize = 0.4f;
    s.startColor = Color{1, 0, 0, 1};
    // The colour over life multiplies the start colour: green stays 0 under white, and the alpha,
    // halfway from 1 to 0, comes out near 128.
    s.colorOverLifetime = {{0, Color::White()}, {1, Color{1, 1, 1, 0}}};
    s.sizeOverLifetime = AnimationCurve::Linear(0, 1, 1, 0);
    ParticleSystem& fx = Make(s);
    fx.Emit(1);
    Run(0.5f);
    const auto& v = engine->DrawFrame().vertices();
    // One particle is one quad, drawn as two triangles of three vertices.
    ASSERT_EQ(v.size(), 6u);
    EXPECT_EQ(v[0].r, 255);
    EXPECT_EQ(v[0].g, 0);
    EXPECT_NEAR(v[0].a, 128, 2);
    float width = std::fabs(v[1].x - v[0].x);  // first two corners span the top edge
    EXPECT_NEAR(width, 20, 0.5f) << "0.4 units at half life is 0.2 units, 20 pixels";
}

}  // namespace

TEST_F(ParticleDrawTest, AHiddenSystemRunsOnUndrawnAndDrawsAgainWhenShown) {
    auto s = Still();
    s.rateOverTime = 30;
    ParticleSystem& fx = Make(s);
    fx.hidden = true;
    fx.Play();
    Run(0.5f);
    // 30 a second for half a second gives 15, and lifetimes of 10 s keep them all alive.
    EXPECT_EQ(fx.particleCount(), 15) << "it emits as a shown one would";
    EXPECT_TRUE(QuadCentres().empty());
    // No frame is stepped after this, so the quads drawn next are those of particles that were
    // emitted while hidden.
    fx.hidden = false;
    EXPECT_EQ(QuadCentres().size(), 15u);
}
