#pragma once
#include "platform/physics/collider_2d.h"

namespace engine {

/// How a box collider starts out: `AddComponent<BoxCollider2D>(BoxDef{.size = {2, 1}, .isTrigger = true})`.
struct BoxDef {
    Vector2 size{1, 1};
    Vector2 offset{};
    bool isTrigger = false;
    bool oneWay = false;
};

/// A rectangle of `size` around the offset.
class BoxCollider2D : public Collider2D {
public:
    explicit BoxCollider2D(const BoxDef& def = {})
        : Collider2D(def.offset, def.isTrigger, def.oneWay), m_size(def.size) {}

    Vector2 size() const { return m_size; }

protected:
    void BuildShapes(Vector2 scale, ColliderShapes& out) const override;

private:
    const Vector2 m_size;
};

}  // namespace engine
