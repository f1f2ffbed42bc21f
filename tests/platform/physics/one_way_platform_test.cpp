/*
 * Checks that a one-way platform lets bodies rise or fall through from below or within, yet holds
 * those that come down on its top. The cases place a box of half height 0.25 near a platform whose
 * top is at 2, step the scene and compare where the box ends with what the contact logs heard. A
 * box standing on the platform therefore has its centre at 2.25.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/physics/physics_scene.h"
#include "platform/scene/game_object.h"

using namespace engine;
using physics_test::ContactLog;
using physics_test::PhysicsScene;

namespace {

// A carpet-like platform: a flat capsule whose top is at `top`.
GameObject& Platform(PhysicsScene& s, float top, bool oneWay) {
    GameObject& o = s.scene().CreateObject("platform");
    o.transform().SetPosition({0, top - 0.25f});
    o.AddComponent<CapsuleCollider2D>(
        CapsuleDef{.size = {1.72f, 0.5f}, .direction = CapsuleDirection2D::Horizontal, .oneWay = oneWay});
    return o;
}

}  // namespace

TEST(OneWayPlatformTest, BodyJumpsUpThroughItAndLandsOnItsTop) {
    // The solid run is the control: the same jump must fail there, which shows that the one-way
    // flag lets the jumper through and not the strength of the impulse.
    for (bool oneWay : {true, false}) {
        SCOPED_TRACE(oneWay ? "one-way" : "solid");
        PhysicsScene s;
        s.Ground(0);
        GameObject& platform = Platform(s, 2, oneWay);
        auto& platformLog = platform.AddComponent<ContactLog>();
        GameObject& jumper = s.Box({0, 0.25f}, {0.5f, 0.5f}, "jumper");
        Rigidbody2D& rb = PhysicsScene::Body(jumper);
        rb.SetConstraints(RigidbodyConstraints2D::FreezeRotation);
        rb.SetGravityScale(5.365f);
        auto& jumperLog = jumper.AddComponent<ContactLog>();
        s.Step(10);
        // The jumper starts on the ground, and that contact may be logged while it settles.
        // Clearing the log leaves only what follows the jump, which the count of one below relies
        // on.
        jumperLog.collisions.clear();
        rb.AddImpulse({0, 16});
        float highest = 0;
        for (int i = 0; i < 90; ++i) {
            s.Step();
            highest = std::max(highest, PhysicsScene::Position(jumper).y);
        }
        if (!oneWay) {
            // A solid platform stops the head and drops the jumper back on the ground.
            EXPECT_LT(highest, 1.3f);
            EXPECT_NEAR(PhysicsScene::Position(jumper).y, 0.25f, 0.03f);
            continue;
        }
        EXPECT_GT(highest, 2.25f);
        EXPECT_NEAR(PhysicsScene::Position(jumper).y, 2.25f, 0.03f) << "stands on the platform";
        // Passing through from below is no collision; the landing is one, seen from above.
        ASSERT_EQ(jumperLog.collisions.size(), 1u);
        EXPECT_EQ(jumperLog.collisions[0].gameObject, &platform);
        EXPECT_GT(jumperLog.collisions[0].normal.y, 0.99f);
        EXPECT_EQ(platformLog.collisions.size(), 1u);
    }
}

// The box spans 1.65 to 2.15 and so overlaps the platform, which fills 1.5 to 2. There is no
// ground here, so nothing else can stop the fall or add a collision.
TEST(OneWayPlatformTest, BodyThatStartsInsideFallsOutOfTheBottom) {
    PhysicsScene s;
    Platform(s, 2, true);
    GameObject& box = s.Box({0, 1.9f}, {0.5f, 0.5f});
    auto& log = box.AddComponent<ContactLog>();
    s.Step(60);
    EXPECT_LT(PhysicsScene::Position(box).y, 0);
    EXPECT_TRUE(log.collisions.empty());
}

TEST(OneWayPlatformTest, BodyFallingFromAboveLandsAtAnySpeed) {
    // At 40 the box covers about 0.67 in a 1/60 s step, more than the platform's thickness of 0.5,
    // so a test of overlap at the end of each step could miss it.
    for (float speed : {0.0f, 10.0f, 40.0f}) {
        SCOPED_TRACE(speed);
        PhysicsScene s;
        Platform(s, 2, true);
        GameObject& box = s.Box({0, 4}, {0.5f, 0.5f});
        PhysicsScene::Body(box).SetVelocity({0, -speed});
        s.Step(90);
        EXPECT_NEAR(PhysicsScene::Position(box).y, 2.25f, 0.03f);
    }
}

TEST(OneWayPlatformTest, BodyTouchingTheTopWhileRisingIsNoLanding) {
    for (float upward : {5.0f, 0.0f}) {
        SCOPED_TRACE(upward);
        PhysicsScene s;
        GameObject& platform = s.scene().CreateObject("platform");
        platform.transform().SetPosition({0, 1.5f});
        platform.AddComponent<BoxCollider2D>(BoxDef{.oneWay = true});
        // Within the shapes' contact skin of the top from the first step.
        GameObject& rider = s.Box({0, 2.255f}, {0.5f, 0.5f});
        PhysicsScene::Body(rider).SetVelocity({0, upward});
        auto& log = rider.AddComponent<ContactLog>();
        s.Step();
        EXPECT_EQ(log.collisions.size(), upward > 0 ? 0u : 1u);
    }
}
