#pragma once
#include "platform/physics/collider_2d.h"

namespace engine {

enum class CapsuleDirection2D { Vertical, Horizontal };

/// How a capsule collider starts out:
/// `AddComponent<CapsuleCollider2D>(CapsuleDef{.size = {3, 0.4f}, .direction = Horizontal, .oneWay = true})`.
struct CapsuleDef {
    Vector2 size{0.5f, 1};
    CapsuleDirection2D direction = CapsuleDirection2D::Vertical;
    Vector2 offset{};
    bool isTrigger = false;
    bool oneWay = false;
};

/// A capsule that fills `size`: rounded at the top and bottom when vertical, at the sides when horizontal.
/// A capsule shorter than it is wide becomes a circle as wide as the capsule.
class CapsuleCollider2D : public Collider2D {
public:
    explicit CapsuleCollider2D(const CapsuleDef& def = {})
        : Collider2D(def.offset, def.isTrigger, def.oneWay), m_size(def.size), m_direction(def.direction) {}

    Vector2 size() const { return m_size; }

protected:
    void BuildShapes(Vector2 scale, ColliderShapes& out) const override;

private:
    const Vector2 m_size;
    const CapsuleDirection2D m_direction;
};

}  // namespace engine
