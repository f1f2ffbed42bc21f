#pragma once
#include <vector>

#include "platform/core/math.h"

class b2Contact;
class b2Fixture;

namespace engine {

class Collider2D;

/// A touch between two colliders that began during a step, kept until the step is over.
struct ContactEvent {
    Collider2D* a = nullptr;  // null once the collider is gone
    Collider2D* b = nullptr;
    bool trigger = false;
    // Solid contacts only (a sensor's contact has no manifold):
    Vector2 normal;  // from a toward b
    Vector2 point;
    Vector2 velocityA, velocityB;  // at the point
};

/// Turns Box2D's fixture contacts into collider touches. A pair of colliders enters once while any contact
/// between their fixtures touches (a capsule is three fixtures); one-way platforms let rising bodies through;
/// the enters are queued, never acted on inside the step.
class ContactRecorder {
public:
    ContactRecorder();
    void Begin(b2Contact& contact);
    void End(b2Contact& contact);
    void PreSolve(b2Contact& contact);

    std::vector<ContactEvent>& events() { return m_events; }
    /// Drops the queued events of a collider that is going.
    void Forget(const Collider2D& collider);

private:
    struct Pair {
        const Collider2D* a;
        const Collider2D* b;
        int contacts;
    };
    /// Decided once per contact, as platform effectors do: a body that began the contact rising, or with its
    /// bottom below the platform's top, goes through for as long as that contact lasts.
    static bool PassesThrough(b2Fixture& platform, int platformChild, b2Fixture& other, int otherChild);
    int Touch(const Collider2D* a, const Collider2D* b);
    void Untouch(const Collider2D* a, const Collider2D* b);

    std::vector<Pair> m_pairs;
    std::vector<b2Contact*> m_passThrough;  // one-way contacts switched off for their whole life
    std::vector<ContactEvent> m_events;
};

}  // namespace engine
