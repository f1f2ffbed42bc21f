#include "platform/physics/physics_world.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cassert>

#include "platform/physics/collider_2d.h"
#include "platform/physics/collision_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/scene/game_object.h"

namespace engine {

struct PhysicsWorld::Listener final : b2ContactListener {
    explicit Listener(ContactRecorder& r) : recorder(r) {}
    void BeginContact(b2Contact* contact) override { recorder.Begin(*contact); }
    void EndContact(b2Contact* contact) override { recorder.End(*contact); }
    void PreSolve(b2Contact* contact, const b2Manifold*) override { recorder.PreSolve(*contact); }
    ContactRecorder& recorder;
};

PhysicsWorld::PhysicsWorld()
    : m_listener(std::make_unique<Listener>(m_recorder)),
      m_world(std::make_unique<b2World>(b2Vec2(0, kGravity))) {
    m_world->SetContactListener(m_listener.get());
    // A sleeping body misses the sensors its transform is carried into and stays put when the ground under
    // it is moved; the game has a handful of bodies, so none sleeps.
    m_world->SetAllowSleeping(false);
    m_rigidbodies.reserve(64);
    m_staticColliders.reserve(256);
    m_changedColliders.reserve(256);
}

PhysicsWorld::~PhysicsWorld() = default;

int PhysicsWorld::bodyCount() const {
    return m_world->GetBodyCount();
}

void PhysicsWorld::Follow(b2Body& body, const Transform& transform, BodyPose& agreed) {
    BodyPose now = BodyPose::Of(transform);
    if (now == agreed) return;
    body.SetTransform({now.position.x, now.position.y}, now.rotation * math::kDeg2Rad);
    agreed = now;
}

void PhysicsWorld::QueueRebuild(Collider2D& collider) {
    if (collider.m_changed) return;
    collider.m_changed = true;
    m_changedColliders.push_back(&collider);
}

void PhysicsWorld::RebuildColliders(GameObject& root) {
    m_scratch.clear();
    root.GetComponentsInChildren<Collider2D>(m_scratch, true);
    for (Collider2D* c : m_scratch) c->MarkChanged();
}

void PhysicsWorld::Forget(Collider2D& collider) {
    std::erase(m_changedColliders, &collider);
    m_recorder.Forget(collider);
}

void PhysicsWorld::FixedStep(float fixedDeltaTime) {
    for (size_t i = 0; i < m_changedColliders.size(); ++i) m_changedColliders[i]->Rebuild();
    m_changedColliders.clear();
    for (Rigidbody2D* rb : m_rigidbodies) rb->BeforeStep();
    for (Collider2D* c : m_staticColliders)
        if (c->m_fixtureCount > 0) Follow(*c->m_ownBody, c->transform(), c->m_ownPose);

    m_world->Step(fixedDeltaTime, kVelocityIterations, kPositionIterations);

    for (Rigidbody2D* rb : m_rigidbodies) rb->AfterStep();
    Dispatch();
}

// ---- callbacks ---------------------------------------------------------------------------------

template <class Call>
void PhysicsWorld::DeliverTo(GameObject& object, Call call) {
    // As in common engines, disabled components hear of contacts too, so they can switch themselves on.
    const auto& components = object.components();
    for (size_t i = 0; i < components.size() && object.activeInHierarchy(); ++i) {
        Component& c = *components[i];
        if (c.m_awoken && !c.m_destroyed) call(c);
    }
}

template <class Call>
void PhysicsWorld::Deliver(Collider2D& collider, Call call) {
    GameObject& own = collider.gameObject();
    DeliverTo(own, call);
    // The body's object hears of its colliders' contacts too.
    if (Rigidbody2D* rb = collider.attachedRigidbody(); rb && &rb->gameObject() != &own)
        DeliverTo(rb->gameObject(), call);
}

void PhysicsWorld::Dispatch() {
    std::vector<ContactEvent>& events = m_recorder.events();
    // Re-read by index: a callback may make a collider go, which clears its events in place.
    auto present = [&](size_t i) { return events[i].a && events[i].b; };
    for (size_t i = 0; i < events.size(); ++i) {
        if (!present(i) || !events[i].a->isActiveAndEnabled() || !events[i].b->isActiveAndEnabled()) continue;
        ContactEvent e = events[i];
        // The second side hears of the touch even if the first side's callback switched its collider off.
        auto secondSideListens = [&] { return present(i) && e.b->isActiveAndEnabled(); };
        if (e.trigger) {
            Deliver(*e.a, [&](Component& c) { c.OnTriggerEnter2D(*e.b); });
            if (secondSideListens()) Deliver(*e.b, [&](Component& c) { c.OnTriggerEnter2D(*e.a); });
            continue;
        }
        Collision2D seenByA{&e.b->gameObject(), e.b, e.a, -e.normal, e.point, e.velocityB - e.velocityA};
        Deliver(*e.a, [&](Component& c) { c.OnCollisionEnter2D(seenByA); });
        if (!secondSideListens()) continue;
        Collision2D seenByB{&e.a->gameObject(), e.a, e.b, e.normal, e.point, e.velocityA - e.velocityB};
        Deliver(*e.b, [&](Component& c) { c.OnCollisionEnter2D(seenByB); });
    }
    events.clear();
}

}  // namespace engine
