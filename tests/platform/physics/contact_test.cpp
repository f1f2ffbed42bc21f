/*
 * Checks how contacts found during a simulation step are reported to components on both objects
 * involved. Logging components on the two sides record what they receive while the scene steps,
 * and the tests then compare the records: how many enters, which collider, and which direction and
 * velocity as seen from each side. Later tests cover compound shapes, callbacks that alter the
 * scene while contacts are being delivered, and the removal of bodies when a scene is unloaded.
 */
#include <gtest/gtest.h>

#include "platform/physics/physics_scene.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/world.h"

using namespace engine;
using physics_test::ContactLog;
using physics_test::PhysicsScene;

namespace {

void ExpectNear(Vector2 actual, Vector2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
}

}  // namespace

// The area reaches up to y 3 and the box starts with its bottom at 3.75, so it begins outside and
// has to fall in. In the capsule case it passes from one fixture to the next on its way down,
// which must not count as another enter.
TEST(ContactTest, TriggerEnterReachesBothSidesOnceAfterTheStep) {
    for (bool capsule : {false, true}) {
        SCOPED_TRACE(capsule ? "capsule trigger (three fixtures)" : "box trigger");
        PhysicsScene s;
        GameObject& area = s.scene().CreateObject("area");
        Collider2D* trigger;
        if (capsule)
            trigger = &area.AddComponent<CapsuleCollider2D>(CapsuleDef{.size = {2, 6}, .isTrigger = true});
        else
            trigger = &area.AddComponent<BoxCollider2D>(BoxDef{.size = {2, 6}, .isTrigger = true});
        auto& areaLog = area.AddComponent<ContactLog>();

        GameObject& box = s.Box({0, 4}, {0.5f, 0.5f});
        // A slower fall keeps the box inside the area for the steps that check for a second enter.
        PhysicsScene::Body(box).SetGravityScale(0.5f);
        auto& boxLog = box.AddComponent<ContactLog>();
        float seenY = 0;
        boxLog.onTrigger = [&](Collider2D&) { seenY = PhysicsScene::Position(box).y; };

        // Stops at the first step that reports the trigger; the limit of 120 ends the loop if none
        // ever does.
        int frame = 0;
        while (boxLog.triggers.empty() && frame++ < 120) s.Step();
        // An ASSERT leaves the test at once, so the element access below never touches an empty
        // list.
        ASSERT_EQ(boxLog.triggers.size(), 1u);
        // Exact equality is right here: no step has run since the callback, so the two heights
        // differ only if the callback came before the new pose was written to the transform.
        EXPECT_EQ(seenY, PhysicsScene::Position(box).y) << "the callback saw the pose before the step";
        EXPECT_EQ(boxLog.triggers[0], trigger);
        ASSERT_EQ(areaLog.triggers.size(), 1u);
        EXPECT_EQ(areaLog.triggers[0], box.GetComponent<BoxCollider2D>());

        s.Step(30);  // still inside: no second enter
        EXPECT_LT(PhysicsScene::Position(box).y, 2.5f);
        EXPECT_EQ(boxLog.triggers.size(), 1u);
        EXPECT_EQ(areaLog.triggers.size(), 1u);

        box.transform().SetPosition({0, 4});  // out, then in again
        // The simulation must see the box outside for one step. Otherwise the old overlap would
        // never end and no new enter could follow.
        s.Step();
        PhysicsScene::Body(box).SetVelocity({0, -3});
        s.Step(30);
        EXPECT_EQ(boxLog.triggers.size(), 2u);
        EXPECT_EQ(areaLog.triggers.size(), 2u);
    }
}

// Each side gets its own view of one contact: the same point, but opposite normals and opposite
// relative velocities. For a landing the box sees (0, 1) and the ground (0, -1), whichever of them
// was created first.
TEST(ContactTest, NormalPointsFromTheOtherColliderTowardTheReceiver) {
    struct Case {
        const char* name;
        Vector2 wallCenter, wallSize, boxStart, boxVelocity;
        Vector2 normalSeenByBox;
        bool wallFirst;  // creation order decides which is Box2D's fixture A
    };
    const Case cases[] = {
        {"landing on the ground", {0, -0.5f}, {20, 1}, {0, 2}, {0, 0}, {0, 1}, true},
        {"landing, box made first", {0, -0.5f}, {20, 1}, {0, 2}, {0, 0}, {0, 1}, false},
        {"hitting a wall on the right", {3, 0}, {1, 20}, {0, 0}, {5, 0}, {-1, 0}, true},
        {"hitting a ceiling", {0, 3}, {20, 1}, {0, 0}, {0, 8}, {0, -1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsScene s;
        // The reference return type is needed, because a plain lambda would return the object by
        // value and its address could not be kept.
        auto makeWall = [&]() -> GameObject& {
            GameObject& w = s.scene().CreateObject("wall");
            w.transform().SetPosition(c.wallCenter);
            w.AddComponent<BoxCollider2D>(BoxDef{.size = c.wallSize});
            return w;
        };
        GameObject* wall = c.wallFirst ? &makeWall() : nullptr;
        GameObject& box = s.Box(c.boxStart, {0.5f, 0.5f});
        if (!wall) wall = &makeWall();
        Rigidbody2D& rb = PhysicsScene::Body(box);
        // Thrown boxes fly straight at their target without gravity. The cases with zero velocity
        // keep it, since falling is what brings them into contact.
        if (c.boxVelocity != Vector2{}) rb.SetGravityScale(0);
        rb.SetVelocity(c.boxVelocity);
        auto& boxLog = box.AddComponent<ContactLog>();
        auto& wallLog = wall->AddComponent<ContactLog>();
        s.Step(60);

        ASSERT_EQ(boxLog.collisions.size(), 1u);
        ASSERT_EQ(wallLog.collisions.size(), 1u);
        const Collision2D& seenByBox = boxLog.collisions[0];
        const Collision2D& seenByWall = wallLog.collisions[0];
        ExpectNear(seenByBox.normal, c.normalSeenByBox, "box normal");
        ExpectNear(seenByWall.normal, -c.normalSeenByBox, "wall normal");
        EXPECT_EQ(seenByBox.gameObject, wall);
        EXPECT_EQ(seenByBox.collider, wall->GetComponent<BoxCollider2D>());
        // Despite its name, otherCollider is the receiver's own collider, while collider and
        // gameObject belong to the opposite side.
        EXPECT_EQ(seenByBox.otherCollider, box.GetComponent<BoxCollider2D>());
        EXPECT_EQ(seenByWall.gameObject, &box);
        ExpectNear(seenByBox.point, seenByWall.point, "same point");
        // The wall, seen from the approaching box, comes toward it: along the box's normal.
        float closing = seenByBox.relativeVelocity.x * seenByBox.normal.x +
                        seenByBox.relativeVelocity.y * seenByBox.normal.y;
        // For the wall on the right, the box moves at (5, 0) and sees the wall come at about (-5,
        // 0). With the normal (-1, 0) the product is about 5; a flipped sign in either vector
        // would make it negative.
        EXPECT_GT(closing, 0.5f);
        ExpectNear(seenByWall.relativeVelocity, -seenByBox.relativeVelocity, "relative velocity");
    }
}

// The collider sits on the child and the Rigidbody2D on the parent, so one contact is reported to
// both objects, once each.
TEST(ContactTest, BodyObjectHearsOfItsChildCollidersContacts) {
    PhysicsScene s;
    s.Ground(0);
    GameObject& o = s.scene().CreateObject("body");
    o.transform().SetPosition({0, 2});
    o.AddComponent<Rigidbody2D>();
    auto& bodyLog = o.AddComponent<ContactLog>();
    GameObject& feet = o.CreateChild("feet");
    feet.AddComponent<BoxCollider2D>();
    auto& feetLog = feet.AddComponent<ContactLog>();
    s.Step(60);
    EXPECT_EQ(bodyLog.collisions.size(), 1u);
    EXPECT_EQ(feetLog.collisions.size(), 1u);
}

// The capsule's end radius is 0.25, so the joint lies at x = -2 + 0.25 = -1.75. The box spans -2
// to -1.5 and touches two fixtures, which must be merged into one enter per side.
TEST(ContactTest, CapsuleTouchedOnTwoOfItsPiecesEntersOnce) {
    PhysicsScene s;
    GameObject& carpet = s.scene().CreateObject("carpet");
    carpet.AddComponent<CapsuleCollider2D>(
        CapsuleDef{.size = {4, 0.5f}, .direction = CapsuleDirection2D::Horizontal});
    auto& carpetLog = carpet.AddComponent<ContactLog>();
    // Straddling the joint of the middle box and the left end circle.
    GameObject& box = s.Box({-1.75f, 1}, {0.5f, 0.5f});
    // Kept level, the box cannot tip over the rounded end and lose one of the two pieces.
    PhysicsScene::Body(box).SetConstraints(RigidbodyConstraints2D::FreezeRotation);
    auto& boxLog = box.AddComponent<ContactLog>();
    s.Step(90);
    EXPECT_EQ(boxLog.collisions.size(), 1u);
    EXPECT_EQ(carpetLog.collisions.size(), 1u);
}

// A callback may destroy, hide or disable either party of the contact being delivered. The body
// counts show the difference: destroying removes a body, while hiding, disabling a collider or
// ending simulation keeps it.
TEST(ContactTest, CallbacksMayChangeOrDestroyWhatTheyTouch) {
    enum Then { BoxGone, BoxFalls, BoxStays };
    struct Case {
        const char* name;
        std::function<void(GameObject& box, GameObject& ground, Engine&)> react;
        Then then;
        int bodiesLeft;
    };
    const Case cases[] = {
        {"box destroys itself", [](GameObject& box, GameObject&, Engine& e) { e.world().Destroy(box); },
         BoxGone, 1},
        {"box destroys the ground", [](GameObject&, GameObject& g, Engine& e) { e.world().Destroy(g); },
         BoxFalls, 1},
        {"box hides the ground", [](GameObject&, GameObject& g, Engine&) { g.SetActive(false); }, BoxFalls,
         2},
        {"box turns off its collider",
         [](GameObject& box, GameObject&, Engine&) { box.GetComponent<BoxCollider2D>()->SetEnabled(false); },
         BoxFalls, 2},
        {"box stops being simulated",
         [](GameObject& box, GameObject&, Engine&) { PhysicsScene::Body(box).SetSimulated(false); }, BoxStays,
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsScene s;
        GameObject& ground = s.Ground(0);
        GameObject& box = s.Box({0, 1.5f});
        auto& log = box.AddComponent<ContactLog>();
        int heard = 0;
        float landedY = 0;
        log.onCollision = [&](const Collision2D&) {
            ++heard;
            // Read before the reaction, which may destroy the box. Both results live in locals, so
            // they outlast the box and its log.
            landedY = PhysicsScene::Position(box).y;
            c.react(box, ground, s.engine());
        };
        s.Step(60);
        EXPECT_EQ(heard, 1);
        EXPECT_EQ(s.engine().physics().bodyCount(), c.bodiesLeft);
        // BoxGone has no branch because the box reference must not be used after its object was
        // destroyed.
        if (c.then == BoxFalls) {
            EXPECT_LT(PhysicsScene::Position(box).y, landedY - 1);
        } else if (c.then == BoxStays) {
            // A body that is no longer simulated must not move at all, hence the exact comparison.
            EXPECT_EQ(PhysicsScene::Position(box).y, landedY);
        }
    }
}

TEST(ContactTest, UnloadingTheSceneLeavesNoBodies) {
    PhysicsScene s;
    s.Ground(0);
    s.Box({0, 1});
    GameObject& area = s.scene().CreateObject("area");
    area.AddComponent<BoxCollider2D>(BoxDef{.isTrigger = true});
    s.Step(10);
    // Ground, box and area: a trigger without a Rigidbody2D has a body too.
    EXPECT_EQ(s.engine().physics().bodyCount(), 3);
    s.engine().scenes().Register("Next", [] { return SceneSteps{}; });
    s.engine().world().LoadSceneNow("Next");
    EXPECT_EQ(s.engine().physics().bodyCount(), 0);
    // Nothing is compared after this; the steps only have to run without touching objects of the
    // unloaded scene.
    s.Step(10);
}
