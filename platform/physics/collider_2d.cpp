/*
 * Keeps a collider's Box2D fixtures in step with the object it sits on. Enabling or disabling only
 * queues a rebuild; Rebuild then drops the old fixtures, picks the body of the nearest Rigidbody2D
 * or a static body of the collider's own, and makes new fixtures from the boxes and circles that
 * BuildShapes lists. A Rigidbody2D that gains or loses fixtures has its mass applied again.
 */
#include "platform/physics/collider_2d.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cassert>

#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

namespace engine {

void ColliderShapes::AddBox(Vector2 center, Vector2 halfSize) {
    // The limit is on half sizes: a box 0.008 wide has a half width of 0.004 and is left out, as
    // is one with a negative half size.
    if (halfSize.x < kMinExtent || halfSize.y < kMinExtent) return;
    assert(count < int(parts.size()));
    parts[size_t(count++)] = {center, halfSize, 0};
}

void ColliderShapes::AddCircle(Vector2 center, float radius) {
    if (radius < kMinExtent) return;
    assert(count < int(parts.size()));
    parts[size_t(count++)] = {center, {}, radius};
}

const std::string& Collider2D::tag() const {
    return gameObject().tag();
}

bool Collider2D::CompareTag(std::string_view tag) const {
    return gameObject().CompareTag(tag);
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    for (Transform* t = &transform(); t; t = t->parent())
        if (auto* rb = t->gameObject().GetComponent<Rigidbody2D>()) return rb;
    return nullptr;
}

void Collider2D::MarkChanged() {
    // Before Awake the collider is not in the world yet; its first build comes with OnEnable.
    if (m_awake) world().Get<PhysicsWorld>().QueueRebuild(*this);
}

void Collider2D::Awake() {
    m_awake = true;
}

void Collider2D::OnEnable() {
    MarkChanged();
}

void Collider2D::OnDisable() {
    MarkChanged();
}

void Collider2D::OnDestroy() {
    // The fixtures go first, while the body holding them still exists; ReleaseOwnBody may destroy
    // that body.
    if (Rigidbody2D* rb = DestroyFixtures()) rb->ApplyMassData();
    ReleaseOwnBody();
    world().Get<PhysicsWorld>().Forget(*this);
}

void Collider2D::Rebuild() {
    m_changed = false;
    Rigidbody2D* previous = DestroyFixtures();
    bool on = isActiveAndEnabled();
    Rigidbody2D* rb = on ? attachedRigidbody() : nullptr;
    // A body that keeps the collider waits for the end of the rebuild, when the new fixtures count
    // too.
    if (previous && previous != rb) previous->ApplyMassData();
    // A static body of the collider's own stays, empty, for the next time the collider is on.
    if (!on) return;

    // Where the collider's transform sits in the frame of the body that holds it.
    Vector2 origin;
    float angle = 0;
    if (rb) {
        assert(rb->m_body && "a body on an active object has come to life");
        ReleaseOwnBody();
        m_body = rb->m_body;
        const Transform& bodyTransform = rb->transform();
        if (&bodyTransform != &transform()) {
            float bodyRotation = bodyTransform.rotation();
            // Undoes the body's turn: with the body at (1, 0) turned 90 degrees and the collider
            // at (1, 2), the world offset (0, 2) becomes (2, 0).
            origin = math::Rotate(transform().position().xy() - bodyTransform.position().xy(), -bodyRotation);
            angle = transform().rotation() - bodyRotation;
        }
    } else {
        PhysicsWorld& physics = world().Get<PhysicsWorld>();
        if (!m_ownBody) {
            b2BodyDef atOrigin;  // static; Follow below puts it where the transform is
            m_ownBody = physics.world().CreateBody(&atOrigin);
            // Matches the new body, which starts at the origin unturned.
            m_ownPose = {};
            physics.m_staticColliders.push_back(this);
        }
        m_body = m_ownBody;
        PhysicsWorld::Follow(*m_ownBody, transform(), m_ownPose);
    }

    ColliderShapes shapes;
    BuildShapes(transform().lossyScale(), shapes);
    b2FixtureDef def;
    def.density = 1;  // the body scales the mass to its own setting
    def.isSensor = m_isTrigger;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    for (int i = 0; i < shapes.count; ++i) {
        const ColliderShapes::Part& part = shapes.parts[size_t(i)];
        Vector2 c = origin + (angle != 0 ? math::Rotate(part.center, angle) : part.center);
        b2CircleShape circle;
        b2PolygonShape box;
        if (part.radius > 0) {
            circle.m_p.Set(c.x, c.y);
            circle.m_radius = part.radius;
            def.shape = &circle;
        } else {
            // Transforms hold degrees, while Box2D takes radians.
            box.SetAsBox(part.halfSize.x, part.halfSize.y, {c.x, c.y}, angle * math::kDeg2Rad);
            def.shape = &box;
        }
        // CreateFixture copies the shape, so the locals may go out of scope. A collider has at
        // most three parts, as many as m_fixtures has room for.
        m_fixtures[size_t(m_fixtureCount++)] = m_body->CreateFixture(&def);
    }
    if (rb) rb->ApplyMassData();
}

// The collider's own static body is made without an owner, so a static collider gets null here and
// no mass is applied.
Rigidbody2D* Collider2D::DestroyFixtures() {
    if (!m_body) return nullptr;
    // Box2D keeps the owner as an integer; it was stored from this very pointer.
    auto* rb =
        reinterpret_cast<Rigidbody2D*>(m_body->GetUserData().pointer);  // NOLINT(performance-no-int-to-ptr)
    for (int i = 0; i < m_fixtureCount; ++i) m_body->DestroyFixture(m_fixtures[size_t(i)]);
    ForgetFixtures();
    return rb;
}

void Collider2D::ForgetFixtures() {
    m_fixtureCount = 0;
    m_body = nullptr;
}

void Collider2D::ReleaseOwnBody() {
    if (!m_ownBody) return;
    PhysicsWorld& physics = world().Get<PhysicsWorld>();
    std::erase(physics.m_staticColliders, this);
    physics.world().DestroyBody(m_ownBody);
    m_ownBody = nullptr;
}

}  // namespace engine
