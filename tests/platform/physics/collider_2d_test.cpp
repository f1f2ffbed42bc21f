/*
 * Checks that box and capsule colliders take their size, offset and owning body from the objects
 * they sit on, and keep up when those change. A test builds a small scene, steps the simulation,
 * then reads the height at which a body settled or sees that it fell through. With the ground
 * surface at 0, a resting height shows how far the shape reaches below the body's origin. Some
 * tests step once between two changes, so that the second change meets shapes that are already
 * built.
 */
#include <gtest/gtest.h>

#include "platform/physics/physics_scene.h"
#include "platform/scene/game_object.h"

using namespace engine;
using physics_test::PhysicsScene;

namespace {

// Box2D keeps polygons apart by a thin skin and lets resting shapes sink a little into it.
constexpr float kRestTolerance = 0.03f;

}  // namespace

// The rest height is half the scaled height minus the scaled vertical offset. The scale sits on
// the parent, so a collider that looked only at its own object's scale would come out too small.
TEST(Collider2DTest, ShapesRestAtTheHeightOfTheirScaledSize) {
    struct Case {
        const char* name;
        std::function<void(GameObject&)> build;
        Vector2 scale;
        float restY;  // of the body's origin on ground at 0
    };
    const Case cases[] = {
        {"unit box", [](GameObject& o) { o.AddComponent<BoxCollider2D>(); }, {1, 1}, 0.5f},
        {"box scaled by its parent", [](GameObject& o) { o.AddComponent<BoxCollider2D>(); }, {2, 2}, 1.0f},
        {"box with offset",
         [](GameObject& o) {
             o.AddComponent<BoxCollider2D>(BoxDef{.offset = {0, 0.5f}});
         },
         {1, 1},
         0.0f},
        {"offset scaled too",
         [](GameObject& o) {
             // At scale 2 the box is 2 high and its centre lies 0.5 * 2 = 1 above the origin,
             // which puts its bottom level with the origin. An unscaled offset would give 0.5
             // instead.
             o.AddComponent<BoxCollider2D>(BoxDef{.offset = {0, 0.5f}});
         },
         {1, 2},
         0.0f},
        {"vertical capsule",
         [](GameObject& o) {
             o.AddComponent<CapsuleCollider2D>(CapsuleDef{.size = {0.5f, 2}});
         },
         {1, 1},
         1.0f},
        {"horizontal capsule",
         [](GameObject& o) {
             o.AddComponent<CapsuleCollider2D>(
                 CapsuleDef{.size = {2, 0.5f}, .direction = CapsuleDirection2D::Horizontal});
         },
         {1, 1},
         0.25f},
        {"capsule shorter than wide is a circle",
         [](GameObject& o) {
             // The width wins here: the shape becomes a circle of diameter 1, so it rests at 0.5
             // and not at 0.4 / 2 = 0.2.
             o.AddComponent<CapsuleCollider2D>(CapsuleDef{.size = {1, 0.4f}});
         },
         {1, 1},
         0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsScene s;
        s.Ground(0);
        GameObject& parent = s.scene().CreateObject("parent");
        parent.transform().SetLocalScale({c.scale.x, c.scale.y, 1});
        GameObject& body = parent.CreateChild("body");
        body.transform().SetPosition({0, 3});
        // A tall capsule free to turn could topple and rest on its side, at 0.25 instead of 1.
        body.AddComponent<Rigidbody2D>().SetConstraints(RigidbodyConstraints2D::FreezeRotation);
        c.build(body);
        s.Step(120);
        EXPECT_NEAR(PhysicsScene::Position(body).y, c.restY, kRestTolerance);
    }
}

TEST(Collider2DTest, ColliderOnAChildIsPartOfTheParentsBody) {
    PhysicsScene s;
    s.Ground(0);
    GameObject& o = s.scene().CreateObject("body");
    o.transform().SetPosition({0, 3});
    auto& rb = o.AddComponent<Rigidbody2D>();
    rb.SetConstraints(RigidbodyConstraints2D::FreezeRotation);
    GameObject& feet = o.CreateChild("feet");
    feet.transform().SetLocalPosition({0, -1});
    auto& box = feet.AddComponent<BoxCollider2D>();
    s.Step(120);
    EXPECT_EQ(box.attachedRigidbody(), &rb);
    // The body rests on its feet: their box bottom on the ground, the body origin one unit above their
    // centre.
    EXPECT_NEAR(PhysicsScene::Position(o).y, 1.5f, kRestTolerance);
    EXPECT_NEAR(PhysicsScene::Position(feet).y, 0.5f, kRestTolerance);
}

TEST(Collider2DTest, DisabledColliderDoesNotCollideUntilEnabledAgain) {
    struct Case {
        const char* name;
        std::function<void(GameObject&, bool)> set;
    };
    const Case cases[] = {
        {"collider disabled",
         [](GameObject& g, bool on) { g.GetComponent<BoxCollider2D>()->SetEnabled(on); }},
        {"object hidden", [](GameObject& g, bool on) { g.SetActive(on); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsScene s;
        GameObject& ground = s.Ground(0);
        c.set(ground, false);
        GameObject& first = s.Box({0, 1}, {1, 1}, "first");
        s.Step(60);
        // A working ground would have held the box at 0.5, so a height below -1 can only mean that
        // it fell through.
        EXPECT_LT(PhysicsScene::Position(first).y, -1);

        c.set(ground, true);
        // Placed at x 5, clear of the first box, so that only the ground can hold it up.
        GameObject& second = s.Box({5, 1}, {1, 1}, "second");
        s.Step(60);
        EXPECT_NEAR(PhysicsScene::Position(second).y, 0.5f, kRestTolerance);
    }
}

TEST(Collider2DTest, StaticColliderFollowsItsTransform) {
    PhysicsScene s;
    GameObject& ground = s.Ground(0, 0, 2);
    // Lets the ground's shape be built at its old place, so the move below has to update an
    // existing shape.
    s.Step();
    ground.transform().SetPosition({6, -0.5f});
    GameObject& box = s.Box({6, 1});
    s.Step(120);
    EXPECT_NEAR(PhysicsScene::Position(box).y, 0.5f, kRestTolerance);
    // Long at rest, the box must still notice its ground going away.
    ground.transform().SetPosition({0, -0.5f});
    // Box2D puts resting bodies to sleep, and a sleeping body hangs where it is until something
    // wakes it. Moving the ground has to do that.
    s.Step(30);
    EXPECT_LT(PhysicsScene::Position(box).y, 0);
}

TEST(Collider2DTest, BodyAddedAfterItsCollidersTakesThemOver) {
    PhysicsScene s;
    s.Ground(0);
    GameObject& o = s.scene().CreateObject("late body");
    o.transform().SetPosition({0, 3});
    auto& box = o.AddComponent<BoxCollider2D>();
    s.Step();  // built as a static shape first
    auto& rb = o.AddComponent<Rigidbody2D>();
    s.Step(120);
    EXPECT_EQ(box.attachedRigidbody(), &rb);
    EXPECT_NEAR(PhysicsScene::Position(o).y, 0.5f, kRestTolerance);
    // One body is the ground's and one belongs to the object. A static body left behind would make
    // it three.
    EXPECT_EQ(s.engine().physics().bodyCount(), 2) << "the static body of the collider is gone";
}
