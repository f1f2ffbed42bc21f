/*
 * Scales a rectangle into one box part, taking absolute sizes so that a mirrored object keeps its
 * shape.
 */
#include "platform/physics/box_collider_2d.h"

namespace engine {

void BoxCollider2D::BuildShapes(Vector2 scale, ColliderShapes& out) const {
    Vector2 s = Scaled(m_size, scale);
    out.AddBox(Scaled(offset(), scale), {std::abs(s.x) * 0.5f, std::abs(s.y) * 0.5f});
}

}  // namespace engine
