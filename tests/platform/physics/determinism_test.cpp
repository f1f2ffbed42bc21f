/*
 * Plays one fixed physics scene twice in the same process and demands that the recorded poses
 * agree bit for bit. Each run builds its own scene, steps it frame by frame and appends x, y and
 * rotation of the moving bodies to a flat trace, so the order of bodies and values must not differ
 * between runs.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/physics/physics_scene.h"
#include "platform/scene/game_object.h"

using namespace engine;
using physics_test::PhysicsScene;

namespace {

// A busy little scene: a pile of boxes and capsules, a one-way shelf, a trigger, pushes on the way.
std::vector<float> RunScene() {
    PhysicsScene s;
    s.Ground(0);
    GameObject& shelf = s.scene().CreateObject("shelf");
    shelf.transform().SetPosition({2, 2});
    shelf.AddComponent<CapsuleCollider2D>(
        CapsuleDef{.size = {3, 0.4f}, .direction = CapsuleDirection2D::Horizontal, .oneWay = true});
    GameObject& area = s.scene().CreateObject("area");
    area.transform().SetPosition({-2, 1});
    area.AddComponent<BoxCollider2D>(BoxDef{.isTrigger = true});

    std::vector<GameObject*> bodies;
    for (int i = 0; i < 8; ++i) {
        GameObject& b = s.Box({-3.0f + 0.7f * i, 1.0f + 0.9f * i}, {0.5f + 0.05f * i, 0.5f});
        b.transform().SetRotation(7.0f * i);
        bodies.push_back(&b);
    }
    GameObject& pill = s.scene().CreateObject("pill");
    pill.transform().SetPosition({1, 6});
    pill.AddComponent<Rigidbody2D>().SetCenterOfMass({0, -0.3f});
    pill.AddComponent<CapsuleCollider2D>();
    bodies.push_back(&pill);

    std::vector<float> trace;
    for (int frame = 0; frame < 240; ++frame) {
        // Frames 0, 40, 80, 120, 160 and 200 push bodies 0 to 5 in turn. The index grows with the
        // frame count: with nine bodies, frame 360 would read past the end of the list.
        if (frame % 40 == 0) PhysicsScene::Body(*bodies[size_t(frame / 40)]).AddImpulse({2, 9});
        s.Step();
        for (GameObject* b : bodies) {
            Vector3 p = b->transform().position();
            trace.insert(trace.end(), {p.x, p.y, b->transform().rotation()});
        }
    }
    return trace;
}

}  // namespace

TEST(DeterminismTest, SameSequenceGivesBitIdenticalPoses) {
    std::vector<float> first = RunScene();
    std::vector<float> second = RunScene();
    ASSERT_EQ(first.size(), second.size());
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
}
