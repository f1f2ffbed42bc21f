#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/physics/box_collider_2d.h"
#include "platform/physics/capsule_collider_2d.h"
#include "platform/physics/collision_2d.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "support/test_engine.h"

namespace physics_test {

/// Records the contact and trigger callbacks its object hears, and may react to them.
class ContactLog : public engine::Component {
public:
    std::vector<engine::Collision2D> collisions;
    std::vector<engine::Collider2D*> triggers;
    std::function<void(const engine::Collision2D&)> onCollision;
    std::function<void(engine::Collider2D&)> onTrigger;

protected:
    void OnCollisionEnter2D(const engine::Collision2D& collision) override {
        collisions.push_back(collision);
        if (onCollision) onCollision(collision);
    }
    void OnTriggerEnter2D(engine::Collider2D& other) override {
        triggers.push_back(&other);
        if (onTrigger) onTrigger(other);
    }
};

/// A running empty scene with helpers for the usual bodies. Ground and boxes are unit-free: metres.
class PhysicsScene {
public:
    engine::Scene& scene() { return m_scene; }
    engine::Engine& engine() { return *m_host; }
    void Step(int frames = 1) { m_host.Step(frames); }

    /// A static box whose top is at `top`.
    engine::GameObject& Ground(float top = 0, float x = 0, float width = 20,
                               const std::string& name = "ground") {
        engine::GameObject& o = m_scene.CreateObject(name);
        o.transform().SetPosition({x, top - 0.5f});
        o.AddComponent<engine::BoxCollider2D>(engine::BoxDef{.size = {width, 1}});
        return o;
    }
    /// A dynamic body with a box collider, centred at `position`.
    engine::GameObject& Box(engine::Vector2 position, engine::Vector2 size = {1, 1},
                            const std::string& name = "box") {
        engine::GameObject& o = m_scene.CreateObject(name);
        o.transform().SetPosition(position);
        o.AddComponent<engine::Rigidbody2D>();
        o.AddComponent<engine::BoxCollider2D>(engine::BoxDef{.size = size});
        return o;
    }
    static engine::Rigidbody2D& Body(engine::GameObject& o) { return *o.GetComponent<engine::Rigidbody2D>(); }
    static engine::Vector2 Position(engine::GameObject& o) { return o.transform().position().xy(); }

private:
    test_support::TestEngine m_host;
    engine::Scene& m_scene = m_host.EmptyScene();
};

}  // namespace physics_test
