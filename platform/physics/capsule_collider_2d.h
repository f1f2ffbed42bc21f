#pragma once
#include "platform/physics/collider_2d.h"

namespace engine {

enum class CapsuleDirection2D { Vertical, Horizontal };

/// A capsule that fills `size`: rounded at the top and bottom when vertical, at the sides when horizontal.
/// A capsule shorter than it is wide becomes a circle as wide as the capsule.
class CapsuleCollider2D : public Collider2D {
public:
    Vector2 size() const { return m_size; }
    void SetSize(Vector2 size);
    CapsuleDirection2D direction() const { return m_direction; }
    void SetDirection(CapsuleDirection2D direction);

protected:
    void BuildShapes(Vector2 scale, ColliderShapes& out) const override;

private:
    Vector2 m_size{0.5f, 1};
    CapsuleDirection2D m_direction = CapsuleDirection2D::Vertical;
};

}  // namespace engine
