#include "platform/physics/contact_recorder.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "platform/physics/collider_2d.h"

namespace engine {

namespace {

// Resting shapes sink a little into each other, so a body whose bottom is this close under the top still
// lands.
constexpr float kSurfaceTolerance = 0.05f;
// Slower than this upward counts as resting, not rising.
constexpr float kRisingSpeed = 0.05f;

Collider2D* ColliderOf(b2Fixture& fixture) {
    // Box2D keeps the owner as an integer; it was stored from this very pointer.
    return reinterpret_cast<Collider2D*>(fixture.GetUserData().pointer);  // NOLINT(performance-no-int-to-ptr)
}

Vector2 ToVector(b2Vec2 v) {
    return {v.x, v.y};
}

}  // namespace

ContactRecorder::ContactRecorder() {
    // Room for a busy scene up front, so steps do not allocate.
    m_pairs.reserve(64);
    m_passThrough.reserve(16);
    m_events.reserve(64);
}

void ContactRecorder::Begin(b2Contact& contact) {
    b2Fixture& fa = *contact.GetFixtureA();
    b2Fixture& fb = *contact.GetFixtureB();
    Collider2D* a = ColliderOf(fa);
    Collider2D* b = ColliderOf(fb);
    bool trigger = fa.IsSensor() || fb.IsSensor();
    int ia = contact.GetChildIndexA(), ib = contact.GetChildIndexB();
    if (!trigger &&
        ((a->oneWay() && PassesThrough(fa, ia, fb, ib)) || (b->oneWay() && PassesThrough(fb, ib, fa, ia)))) {
        m_passThrough.push_back(&contact);
        return;
    }
    if (Touch(a, b) > 1) return;  // the pair already touches through other fixtures

    ContactEvent event;
    event.a = a;
    event.b = b;
    event.trigger = trigger;
    if (!trigger) {
        b2WorldManifold manifold;
        contact.GetWorldManifold(&manifold);
        b2Vec2 point = manifold.points[0];
        event.normal = ToVector(manifold.normal);
        event.point = ToVector(point);
        event.velocityA = ToVector(fa.GetBody()->GetLinearVelocityFromWorldPoint(point));
        event.velocityB = ToVector(fb.GetBody()->GetLinearVelocityFromWorldPoint(point));
    }
    m_events.push_back(event);
}

void ContactRecorder::End(b2Contact& contact) {
    if (auto it = std::find(m_passThrough.begin(), m_passThrough.end(), &contact);
        it != m_passThrough.end()) {
        *it = m_passThrough.back();
        m_passThrough.pop_back();
        return;
    }
    Untouch(ColliderOf(*contact.GetFixtureA()), ColliderOf(*contact.GetFixtureB()));
}

void ContactRecorder::PreSolve(b2Contact& contact) {
    // Box2D re-enables every contact at each update, so the decision is applied again each time.
    if (std::find(m_passThrough.begin(), m_passThrough.end(), &contact) != m_passThrough.end())
        contact.SetEnabled(false);
}

void ContactRecorder::Forget(const Collider2D& collider) {
    for (ContactEvent& e : m_events)
        if (e.a == &collider || e.b == &collider) e.a = e.b = nullptr;
}

bool ContactRecorder::PassesThrough(b2Fixture& platform, int platformChild, b2Fixture& other,
                                    int otherChild) {
    const b2Body& pb = *platform.GetBody();
    const b2Body& ob = *other.GetBody();
    if (ob.GetLinearVelocity().y - pb.GetLinearVelocity().y > kRisingSpeed) return true;
    b2AABB top, bottom;
    platform.GetShape()->ComputeAABB(&top, pb.GetTransform(), platformChild);
    other.GetShape()->ComputeAABB(&bottom, ob.GetTransform(), otherChild);
    return bottom.lowerBound.y < top.upperBound.y - kSurfaceTolerance;
}

int ContactRecorder::Touch(const Collider2D* a, const Collider2D* b) {
    for (Pair& p : m_pairs)
        if ((p.a == a && p.b == b) || (p.a == b && p.b == a)) return ++p.contacts;
    m_pairs.push_back({a, b, 1});
    return 1;
}

void ContactRecorder::Untouch(const Collider2D* a, const Collider2D* b) {
    for (Pair& p : m_pairs) {
        if ((p.a == a && p.b == b) || (p.a == b && p.b == a)) {
            if (--p.contacts == 0) {
                p = m_pairs.back();
                m_pairs.pop_back();
            }
            return;
        }
    }
}

}  // namespace engine
