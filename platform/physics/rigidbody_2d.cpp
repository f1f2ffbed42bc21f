/*
 * Keeps a Box2D body and the object's transform in step and holds the settings a body is made
 * from. Setters store their value and pass it on only if the body exists; Awake reads the stored
 * ones when it creates the body. Around each world step PhysicsWorld calls BeforeStep, which
 * carries the body to a transform that was moved, and AfterStep, which writes the body's motion
 * back. Both rely on m_pose, the last pose the two sides agreed on, to tell an outside move from
 * the body's own.
 */
#include "platform/physics/rigidbody_2d.h"

#include <box2d/box2d.h>

#include <cassert>

#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/world.h"

namespace engine {

namespace {

b2BodyType ToBox2D(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Dynamic:
            return b2_dynamicBody;
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
    }
    // Reached only by a value outside the enumerators.
    return b2_dynamicBody;
}

}  // namespace

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    m_bodyType = type;
    if (!m_body) return;
    m_body->SetType(ToBox2D(type));
    ApplyMassData();
}

void Rigidbody2D::SetMass(float mass) {
    assert(mass > 0 && "a body needs a positive mass");
    m_mass = mass;
    ApplyMassData();
}

void Rigidbody2D::SetGravityScale(float scale) {
    m_gravityScale = scale;
    if (m_body) m_body->SetGravityScale(scale);
}

void Rigidbody2D::SetLinearDrag(float drag) {
    m_linearDrag = drag;
    if (m_body) m_body->SetLinearDamping(drag);
}

// Once the body exists its live velocity is the answer, because m_velocity is not updated by the
// simulation.
Vector2 Rigidbody2D::velocity() const {
    if (!m_body) return m_velocity;
    b2Vec2 v = m_body->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
    m_velocity = velocity;
    if (m_body) m_body->SetLinearVelocity({velocity.x, velocity.y});
}

// Nothing is stored here, so an impulse given before Awake has no effect.
void Rigidbody2D::AddImpulse(Vector2 impulse) {
    if (m_body) m_body->ApplyLinearImpulseToCenter({impulse.x, impulse.y}, true);
}

Vector2 Rigidbody2D::centerOfMass() const {
    if (m_centerOfMass) return *m_centerOfMass;
    if (!m_body) return {};
    b2Vec2 c = m_body->GetLocalCenter();
    return {c.x, c.y};
}

void Rigidbody2D::SetCenterOfMass(Vector2 local) {
    m_centerOfMass = local;
    ApplyMassData();
}

void Rigidbody2D::SetConstraints(RigidbodyConstraints2D constraints) {
    m_constraints = constraints;
    if (!m_body) return;
    m_body->SetFixedRotation(Freezes(constraints, RigidbodyConstraints2D::FreezeRotation));
    ApplyMassData();
}

// On an inactive component only the flag changes; OnEnable applies it later.
void Rigidbody2D::SetSimulated(bool on) {
    m_simulated = on;
    if (m_body && isActiveAndEnabled()) m_body->SetEnabled(on);
}

void Rigidbody2D::ApplyMassData() {
    if (!m_body || m_body->GetType() != b2_dynamicBody) return;
    // The colliders at density 1 give the centroid and how the mass spreads for turning; the mass is ours.
    float area = 0, inertia = 0;  // inertia about the body origin
    b2Vec2 moment(0, 0);
    for (b2Fixture* f = m_body->GetFixtureList(); f; f = f->GetNext()) {
        b2MassData part;
        f->GetMassData(&part);
        area += part.mass;
        moment += part.mass * part.center;
        inertia += part.I;
    }
    b2Vec2 centroid = area > 0 ? (1 / area) * moment : b2Vec2(0, 0);
    // Parallel axis theorem: taking off the centroid's share leaves inertia about the centroid,
    // which can then be moved to whichever centre is used.
    float spreadPerMass = area > 0 ? (inertia - area * b2Dot(centroid, centroid)) / area : 0;

    b2MassData data;
    data.mass = m_mass;
    data.center = m_centerOfMass ? b2Vec2(m_centerOfMass->x, m_centerOfMass->y) : centroid;
    // With no shape to spread the mass the body cannot turn (I of 0).
    data.I = spreadPerMass > 0 ? m_mass * (spreadPerMass + b2Dot(data.center, data.center)) : 0;
    m_body->SetMassData(&data);
}

void Rigidbody2D::Awake() {
    PhysicsWorld& physics = world().Get<PhysicsWorld>();
    assert(!physics.world().IsLocked() && "bodies are made between steps");
    // Taken from the same transform that places the body, so the first Follow finds nothing to
    // move.
    m_pose = BodyPose::Of(transform());
    b2BodyDef def;
    def.type = ToBox2D(m_bodyType);
    def.position.Set(m_pose.position.x, m_pose.position.y);
    def.angle = m_pose.rotation * math::kDeg2Rad;
    def.linearVelocity.Set(m_velocity.x, m_velocity.y);
    def.linearDamping = m_linearDrag;
    def.gravityScale = m_gravityScale;
    def.fixedRotation = Freezes(m_constraints, RigidbodyConstraints2D::FreezeRotation);
    def.enabled = false;  // OnEnable switches it on
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    m_body = physics.world().CreateBody(&def);
    ApplyMassData();
    physics.m_rigidbodies.push_back(this);
    // Colliders below that came to life first were built as static shapes; they belong to this body now.
    physics.RebuildColliders(gameObject());
}

void Rigidbody2D::OnEnable() {
    m_body->SetEnabled(m_simulated);
}

void Rigidbody2D::OnDisable() {
    m_body->SetEnabled(false);
}

void Rigidbody2D::OnDestroy() {
    PhysicsWorld& physics = world().Get<PhysicsWorld>();
    // The body takes its fixtures with it; colliders that stay rebuild on another body or a static one.
    for (b2Fixture* f = m_body->GetFixtureList(); f; f = f->GetNext()) {
        // Box2D keeps the owner as an integer; it was stored from this very pointer.
        auto* collider =
            reinterpret_cast<Collider2D*>(f->GetUserData().pointer);  // NOLINT(performance-no-int-to-ptr)
        collider->ForgetFixtures();
        collider->MarkChanged();
    }
    // The pointers leave the step list before the body goes, as BeforeStep and AfterStep use
    // m_body unchecked.
    std::erase(physics.m_rigidbodies, this);
    physics.world().DestroyBody(m_body);
    m_body = nullptr;
}

void Rigidbody2D::BeforeStep() {
    PhysicsWorld::Follow(*m_body, transform(), m_pose);
    bool freezeX = Freezes(m_constraints, RigidbodyConstraints2D::FreezePositionX);
    bool freezeY = Freezes(m_constraints, RigidbodyConstraints2D::FreezePositionY);
    if (freezeX || freezeY) {
        b2Vec2 v = m_body->GetLinearVelocity();
        if (freezeX) v.x = 0;
        if (freezeY) v.y = 0;
        m_body->SetLinearVelocity(v);
    }
    // Read after Follow, so being carried by the transform does not count as motion of this step.
    b2Vec2 p = m_body->GetPosition();
    m_stepStart = {p.x, p.y};
    m_stepStartAngle = m_body->GetAngle();
}

void Rigidbody2D::AfterStep() {
    if (m_body->GetType() == b2_staticBody || !m_body->IsEnabled()) return;
    b2Vec2 p = m_body->GetPosition();
    float angle = m_body->GetAngle();
    // Box2D locks no single axis: undo the step's motion along the frozen ones.
    bool freezeX = Freezes(m_constraints, RigidbodyConstraints2D::FreezePositionX);
    bool freezeY = Freezes(m_constraints, RigidbodyConstraints2D::FreezePositionY);
    if (freezeX || freezeY) {
        b2Vec2 v = m_body->GetLinearVelocity();
        // With X frozen, a step from (2, 5) to (2.1, 4.9) ends at (2, 4.9). Velocity was zeroed
        // before the step too, but gravity and contacts can add to it during the step.
        if (freezeX) p.x = m_stepStart.x, v.x = 0;
        if (freezeY) p.y = m_stepStart.y, v.y = 0;
        m_body->SetLinearVelocity(v);
        if (p != m_body->GetPosition()) m_body->SetTransform(p, angle);
    }

    bool moved = p.x != m_stepStart.x || p.y != m_stepStart.y;
    bool turned = angle != m_stepStartAngle;
    // A body at rest leaves its transform unwritten.
    if (!moved && !turned) return;
    Transform& t = transform();
    if (moved) t.SetPosition({p.x, p.y, t.position().z});
    if (turned) t.SetRotation(angle * math::kRad2Deg);
    // Read back from the transform rather than the body, so rounding between radians and degrees
    // does not look like an outside move to the next Follow.
    m_pose = BodyPose::Of(t);
}

}  // namespace engine
