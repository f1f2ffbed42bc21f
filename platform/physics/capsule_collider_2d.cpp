/*
 * Builds a capsule from a box and two end circles, or from one circle when hardly any straight
 * part is left.
 */
#include "platform/physics/capsule_collider_2d.h"

namespace engine {

void CapsuleCollider2D::BuildShapes(Vector2 scale, ColliderShapes& out) const {
    Vector2 s = Scaled(m_size, scale);
    Vector2 center = Scaled(offset(), scale);
    bool vertical = m_direction == CapsuleDirection2D::Vertical;
    float across = std::abs(vertical ? s.x : s.y), along = std::abs(vertical ? s.y : s.x);
    float radius = across * 0.5f;
    // A box between two end circles; the box's long side is the straight part.
    float halfStraight = along * 0.5f - radius;
    // A horizontal {3, 0.4} at scale 1 has radius 0.2 and halfStraight 1.3; {1, 1} leaves 0 and
    // becomes a circle of radius 0.5.
    if (halfStraight < ColliderShapes::kMinExtent) {
        out.AddCircle(center, radius);
        return;
    }
    Vector2 axis = vertical ? Vector2{0, halfStraight} : Vector2{halfStraight, 0};
    out.AddBox(center, vertical ? Vector2{radius, halfStraight} : Vector2{halfStraight, radius});
    out.AddCircle(center + axis, radius);
    out.AddCircle(center - axis, radius);
}

}  // namespace engine
