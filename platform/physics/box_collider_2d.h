#pragma once
#include "platform/physics/collider_2d.h"

namespace engine {

/// A rectangle of `size` around the offset.
class BoxCollider2D : public Collider2D {
public:
    Vector2 size() const { return m_size; }
    void SetSize(Vector2 size);

protected:
    void BuildShapes(Vector2 scale, ColliderShapes& out) const override;

private:
    Vector2 m_size{1, 1};
};

}  // namespace engine
