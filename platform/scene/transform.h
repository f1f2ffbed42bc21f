#pragma once
#include <string_view>
#include <vector>

#include "platform/core/affine.h"
#include "platform/core/math.h"

namespace engine {

class GameObject;

/// Placement of an object relative to its parent: position, rotation about z (degrees) and scale.
/// The parent chain and sibling order live here; ownership of children lives in GameObject.
class Transform {
public:
    explicit Transform(GameObject& owner) : m_owner(owner) {}

    GameObject& gameObject() const { return m_owner; }

    Vector3 localPosition() const { return m_localPosition; }
    void SetLocalPosition(Vector3 p) { m_localPosition = p; }
    float localRotation() const { return m_localRotation; }
    void SetLocalRotation(float degrees) { m_localRotation = degrees; }
    Vector3 localScale() const { return m_localScale; }
    void SetLocalScale(Vector3 s) { m_localScale = s; }

    Vector3 position() const;
    void SetPosition(Vector3 worldPosition);
    float rotation() const;
    void SetRotation(float worldDegrees);
    /// Product of the scales up the chain (x and y), enough for the unrotated scaling this game uses.
    Vector2 lossyScale() const;

    /// World point of a point given in this transform's local space.
    Vector3 TransformPoint(Vector3 local) const;
    /// Local point of a world point.
    Vector3 InverseTransformPoint(Vector3 world) const;
    /// The whole chain as one map of local xy to world xy, for renderers that place many points.
    Affine localToWorldMatrix() const;

    Transform* parent() const { return m_parent; }
    /// Re-parents; with keepWorldPosition the world position, rotation and scale stay as they were.
    void SetParent(Transform* parent, bool keepWorldPosition = true);
    const std::vector<Transform*>& children() const { return m_children; }
    int childCount() const { return int(m_children.size()); }
    Transform* GetChild(int i) const { return m_children[size_t(i)]; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    Transform* Find(std::string_view childName) const;

private:
    friend class GameObject;
    friend class Scene;
    friend class World;
    void Detach();

    GameObject& m_owner;
    Transform* m_parent = nullptr;
    std::vector<Transform*> m_children;
    Vector3 m_localPosition;
    float m_localRotation = 0;
    Vector3 m_localScale{1, 1, 1};
};

}  // namespace engine
