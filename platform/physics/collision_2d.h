#pragma once
#include "platform/core/math.h"

namespace engine {

class Collider2D;
class GameObject;

/// A contact that began, as the receiving object sees it. The names follow the common engine API:
/// `collider` is the incoming (other) collider, `otherCollider` the receiver's own.
struct Collision2D {
    GameObject* gameObject = nullptr;     // the other collider's object
    Collider2D* collider = nullptr;       // the other collider
    Collider2D* otherCollider = nullptr;  // the receiver's collider
    /// Unit surface normal at the contact, pointing from the other collider toward the receiver: a body
    /// landing on the ground sees (0, 1), the ground sees (0, -1).
    Vector2 normal;
    /// World point of the first contact point.
    Vector2 point;
    /// The other body's velocity minus the receiver's, at the contact point, as the contact began.
    Vector2 relativeVelocity;
};

}  // namespace engine
