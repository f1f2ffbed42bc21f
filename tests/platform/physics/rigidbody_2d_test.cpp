/*
 * Pins down how rigid bodies respond to gravity, impulses, constraints, body types and moves made
 * by game code. The tests set up a body in a fresh scene, step it a known number of frames and
 * compare its pose or velocity with a value worked out by hand. Sixty frames make one second, so a
 * steady speed in units per second is also the distance covered in that time. Many cases turn
 * gravity off to leave a single cause of motion.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/physics/physics_scene.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

using namespace engine;
using physics_test::PhysicsScene;

namespace {

constexpr float kDt = 1.0f / 60.0f;

}  // namespace

class GravityScaleTest : public ::testing::TestWithParam<float> {};

TEST_P(GravityScaleTest, BodyFallsAtItsGravityScale) {
    PhysicsScene s;
    GameObject& box = s.Box({0, 10});
    PhysicsScene::Body(box).SetGravityScale(GetParam());
    s.Step(60);
    // Box2D integrates velocity first: v_n = n·g·dt, y_n = Σ v_k·dt.
    float g = PhysicsWorld::kGravity * GetParam();
    EXPECT_NEAR(PhysicsScene::Body(box).velocity().y, g * 60 * kDt, 1e-3f);
    // The steps 1 to 60 sum to 1830, so a second of falling covers 1830/3600 = 0.508 g, a little
    // more than the 0.5 g of continuous motion. The expected value has to follow the stepped sum.
    EXPECT_NEAR(PhysicsScene::Position(box).y, 10 + g * kDt * kDt * (60.0f * 61.0f / 2.0f), 1e-3f);
    EXPECT_EQ(PhysicsScene::Position(box).x, 0);
}

INSTANTIATE_TEST_SUITE_P(Scales, GravityScaleTest, ::testing::Values(0.0f, 1.0f, 2.5f));

// Mass comes from the body and not from collider area: a 3 by 3 box has nine times the area of a 1
// by 1 box but still gains 16/1 = 16, while mass 2 gains 16/2 = 8. A body whose collider is off
// must respond the same way.
TEST(Rigidbody2DTest, ImpulseChangesVelocityByImpulseOverMassWhateverTheColliders) {
    struct Case {
        float mass;
        Vector2 colliderSize;
        bool colliderOn;
        float expected;
    };
    for (Case c : {Case{1, {1, 1}, true, 16}, Case{1, {3, 3}, true, 16}, Case{2, {1, 1}, true, 8},
                   Case{1, {1, 1}, false, 16}}) {
        PhysicsScene s;
        GameObject& box = s.Box({0, 0}, c.colliderSize);
        Rigidbody2D& rb = PhysicsScene::Body(box);
        rb.SetGravityScale(0);
        rb.SetMass(c.mass);
        box.GetComponent<BoxCollider2D>()->SetEnabled(c.colliderOn);
        s.Step();
        // No step follows the impulse before the velocity is read, so the change has to be visible
        // at once.
        rb.AddImpulse({0, 16});
        EXPECT_NEAR(rb.velocity().y, c.expected, 1e-4f) << "mass " << c.mass << " size " << c.colliderSize.x;
    }
}

TEST(Rigidbody2DTest, JumpImpulseOfSixteenRisesTwoPointThreeAtTheTunedGravity) {
    // The jump tuning rests on this: with a 60 Hz step, mass 1 and gravity scale 5.365 the apex is 2.30 up.
    PhysicsScene s;
    GameObject& box = s.Box({0, 0});
    Rigidbody2D& rb = PhysicsScene::Body(box);
    rb.SetGravityScale(5.365f);
    rb.AddImpulse({0, 16});
    float apex = 0;
    // Forty steps last two thirds of a second, long enough to pass the apex, and the maximum keeps
    // the highest sampled position. Because gravity slows each step before the move, the apex lies
    // below the continuous v²/2g and shifts if the step length changes.
    for (int i = 0; i < 40; ++i) {
        s.Step();
        apex = std::max(apex, PhysicsScene::Position(box).y);
    }
    EXPECT_NEAR(apex, 2.30f, 0.01f);
}

TEST(Rigidbody2DTest, ConstraintsHoldTheirAxesThroughMotionAndContact) {
    using C = RigidbodyConstraints2D;
    // Held demands exact equality with the start, so even rounding from copying the pose to the
    // physics body and back would fail. Changed demands more than a minimum movement, and Either
    // checks nothing.
    enum Expect { Held, Changed, Either };
    struct Case {
        C constraints;
        Expect x, y, rotation;
    };
    // Without a fall there is no landing to turn the box, so rotation is not in question when y is frozen.
    for (Case c : {Case{C::None, Changed, Changed, Changed}, Case{C::FreezePositionX, Held, Changed, Changed},
                   Case{C::FreezePositionY, Changed, Held, Either},
                   Case{C::FreezeRotation, Changed, Changed, Held}, Case{C::FreezeAll, Held, Held, Held}}) {
        PhysicsScene s;
        s.Ground(0);
        // A tilted box thrown sideways lands on a corner, which turns it and slides it.
        GameObject& box = s.Box({0, 1.5f});
        // At 30 degrees the unit box reaches 0.5 · (cos 30 + sin 30) = 0.68 below its centre. From
        // 1.5 its lowest corner is at 0.82, so it stays clear of the ground whenever y is frozen.
        box.transform().SetRotation(30);
        Rigidbody2D& rb = PhysicsScene::Body(box);
        rb.SetConstraints(c.constraints);
        rb.SetVelocity({2, 0});
        s.Step(90);
        auto check = [&](const char* what, Expect e, float start, float now, float change) {
            SCOPED_TRACE(::testing::Message() << what << " with constraints " << unsigned(c.constraints));
            if (e == Held) {
                EXPECT_EQ(now, start);
            } else if (e == Changed) {
                EXPECT_GT(std::abs(now - start), change);
            }
        };
        Vector2 p = PhysicsScene::Position(box);
        check("x", c.x, 0, p.x, 0.1f);
        check("y", c.y, 1.5f, p.y, 0.1f);
        check("rotation", c.rotation, 30, box.transform().rotation(), 5);
        if (c.x == Held) {
            EXPECT_EQ(rb.velocity().x, 0);
        }
    }
}

// A constraint limits what the simulation does to the body, not what game code writes to the
// transform. The first step puts the body in place at x 0; after the move, the second step must
// neither pull x back to 0 nor disturb y.
TEST(Rigidbody2DTest, FrozenAxisStillFollowsTheTransformMovedByGameCode) {
    PhysicsScene s;
    GameObject& box = s.Box({0, 0});
    Rigidbody2D& rb = PhysicsScene::Body(box);
    rb.SetGravityScale(0);
    rb.SetConstraints(RigidbodyConstraints2D::FreezePositionX);
    s.Step();
    box.transform().SetPosition({5, 1});
    s.Step();
    EXPECT_EQ(PhysicsScene::Position(box), Vector2(5, 1));
}

TEST(Rigidbody2DTest, BodyTypesMoveAsTheirKind) {
    PhysicsScene s;
    GameObject& kinematic = s.Box({0, 0}, {1, 1}, "kinematic");
    PhysicsScene::Body(kinematic).SetBodyType(RigidbodyType2D::Kinematic);
    PhysicsScene::Body(kinematic).SetVelocity({1, 0});
    GameObject& still = s.Box({5, 0}, {1, 1}, "static");
    PhysicsScene::Body(still).SetBodyType(RigidbodyType2D::Static);
    s.Step(60);
    // Kinematic bodies go at their velocity and ignore gravity; static ones do not move at all.
    EXPECT_NEAR(PhysicsScene::Position(kinematic).x, 1, 1e-4f);
    EXPECT_EQ(PhysicsScene::Position(kinematic).y, 0);
    EXPECT_EQ(PhysicsScene::Position(still), Vector2(5, 0));
}

// Switching simulation off keeps the velocity: the box stays put for 60 frames, then covers 2 ·
// 30/60 = 1 in the next 30. The dropped box is already below it by then and cannot disturb the
// resumed motion.
TEST(Rigidbody2DTest, NotSimulatedBodyStopsTouchesNothingAndResumesWithItsVelocity) {
    PhysicsScene s;
    GameObject& box = s.Box({0, 0});
    Rigidbody2D& rb = PhysicsScene::Body(box);
    rb.SetGravityScale(0);
    rb.SetVelocity({2, 0});
    rb.SetSimulated(false);
    GameObject& dropped = s.Box({0, 2}, {1, 1}, "dropped");
    s.Step(60);
    EXPECT_EQ(PhysicsScene::Position(box), Vector2(0, 0));
    EXPECT_LT(PhysicsScene::Position(dropped).y, -2) << "fell through the body that is not simulated";

    rb.SetSimulated(true);
    s.Step(30);
    EXPECT_NEAR(PhysicsScene::Position(box).x, 1, 1e-4f);
}

TEST(Rigidbody2DTest, CenterOfMassIsTheCollidersCentroidUntilSet) {
    PhysicsScene s;
    GameObject& o = s.scene().CreateObject("body");
    auto& rb = o.AddComponent<Rigidbody2D>();
    o.AddComponent<BoxCollider2D>(BoxDef{.offset = {0.5f, 0}});
    s.Step();
    EXPECT_NEAR(rb.centerOfMass().x, 0.5f, 1e-5f);
    rb.SetCenterOfMass({0, -1});
    EXPECT_EQ(rb.centerOfMass(), Vector2(0, -1));
    // The mass stays the body's own, and a push at the centre still only moves it.
    rb.SetGravityScale(0);
    // Velocity 3 from an impulse of 3 shows a mass of 1, unaffected by the moved centre. Rotation
    // stays exactly 0 because the push acts through the centre of mass and so has no lever arm.
    rb.AddImpulse({3, 0});
    s.Step();
    EXPECT_NEAR(rb.velocity().x, 3, 1e-4f);
    EXPECT_EQ(o.transform().rotation(), 0);
}

TEST(Rigidbody2DTest, SettingsMadeBeforeTheObjectComesToLifeApply) {
    PhysicsScene s;
    Rigidbody2D* rb = nullptr;
    // The builder sets the body up while its object is still under construction, so the settings
    // must be kept and applied once the object goes live. The pointer rb is null until Instantiate
    // has run the builder.
    Template tmpl = [&](Scene& scene) -> GameObject& {
        GameObject& o = scene.CreateObject("built");
        rb = &o.AddComponent<Rigidbody2D>();
        rb->SetCenterOfMass({0, -1});
        rb->SetGravityScale(0);
        rb->SetVelocity({0, 3});
        o.AddComponent<BoxCollider2D>();
        return o;
    };
    GameObject& o = s.engine().world().Instantiate(tmpl);
    s.Step(60);
    EXPECT_EQ(rb->centerOfMass(), Vector2(0, -1));
    EXPECT_NEAR(PhysicsScene::Position(o).y, 3, 1e-4f);
}

class RidingTest : public ::testing::TestWithParam<bool> {};

// The parameter chooses between a carpet with only a collider and one that also has a kinematic
// body; the rider must keep up on both.
TEST_P(RidingTest, BodyStandingOnAMovingParentMovesWithIt) {
    // Pello rides a carpet: his dynamic body is a child of the carpet, whose game code slides it sideways.
    PhysicsScene s;
    GameObject& carpet = s.scene().CreateObject("carpet");
    carpet.transform().SetPosition({0, 0});
    carpet.AddComponent<CapsuleCollider2D>(
        CapsuleDef{.size = {1.72f, 0.3f}, .direction = CapsuleDirection2D::Horizontal});
    if (GetParam()) carpet.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);

    GameObject& rider = s.Box({0, 0.4f}, {0.5f, 0.5f}, "rider");
    PhysicsScene::Body(rider).SetConstraints(RigidbodyConstraints2D::FreezeRotation);
    s.Step(30);  // settle on the carpet
    // Parenting waits until the rider has settled, so restY is its true resting height and the
    // later check catches sinking or hopping during the ride.
    rider.transform().SetParent(&carpet.transform());
    float restY = PhysicsScene::Position(rider).y;
    for (int i = 0; i < 120; ++i) {
        // Each frame moves the carpet 3/60 = 0.05, giving 6 after 120 frames. A rider lagging by a
        // single frame would be off by 0.05, far beyond the 0.001 allowed; one carried twice, by
        // parent and by contact, would fail as well.
        carpet.transform().SetLocalPosition(carpet.transform().localPosition() + Vector3(3 * kDt, 0));
        s.Step();
        ASSERT_NEAR(PhysicsScene::Position(rider).x, PhysicsScene::Position(carpet).x, 1e-3f)
            << "frame " << i;
    }
    EXPECT_NEAR(PhysicsScene::Position(carpet).x, 6, 1e-3f);
    EXPECT_NEAR(PhysicsScene::Position(rider).y, restY, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(StaticOrKinematicCarpet, RidingTest, ::testing::Bool());
