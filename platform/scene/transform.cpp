/*
 * Converts between local and world placement by walking up the parent chain, and moves objects
 * within the hierarchy. No world values are cached, so a change to a parent shows in its
 * descendants at the next query. SetParent keeps three things in step: the sibling lists here, the
 * ownership lists in GameObject or Scene, and the active state.
 */
#include "platform/scene/transform.h"

#include <algorithm>
#include <cassert>

#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace engine {

// Scales, rotates, then translates, and hands the result to the parent. With scale 2, no rotation
// and position (5, 0), the point (3, 1) becomes (6, 2) and then (11, 2). z is only offset, never
// scaled.
Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector2 scaled{local.x * m_localScale.x, local.y * m_localScale.y};
    Vector2 rotated = m_localRotation != 0 ? math::Rotate(scaled, m_localRotation) : scaled;
    Vector3 inParent{rotated.x + m_localPosition.x, rotated.y + m_localPosition.y,
                     local.z + m_localPosition.z};
    return m_parent ? m_parent->TransformPoint(inParent) : inParent;
}

// Undoes TransformPoint in reverse order, so the outermost parent is undone first.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector3 inParent = m_parent ? m_parent->InverseTransformPoint(world) : world;
    Vector2 d{inParent.x - m_localPosition.x, inParent.y - m_localPosition.y};
    Vector2 unrotated = m_localRotation != 0 ? math::Rotate(d, -m_localRotation) : d;
    // A zero scale has no inverse; dividing by 1 instead keeps the result finite.
    float sx = m_localScale.x != 0 ? m_localScale.x : 1, sy = m_localScale.y != 0 ? m_localScale.y : 1;
    return {unrotated.x / sx, unrotated.y / sy, inParent.z - m_localPosition.z};
}

Affine Transform::localToWorldMatrix() const {
    Affine local = Affine::TRS(m_localPosition.xy(), m_localRotation, {m_localScale.x, m_localScale.y});
    return m_parent ? m_parent->localToWorldMatrix() * local : local;
}

Vector3 Transform::position() const {
    return m_parent ? m_parent->TransformPoint(m_localPosition) : m_localPosition;
}

void Transform::SetPosition(Vector3 worldPosition) {
    m_localPosition = m_parent ? m_parent->InverseTransformPoint(worldPosition) : worldPosition;
}

float Transform::rotation() const {
    return m_localRotation + (m_parent ? m_parent->rotation() : 0);
}

void Transform::SetRotation(float worldDegrees) {
    m_localRotation = worldDegrees - (m_parent ? m_parent->rotation() : 0);
}

Vector2 Transform::lossyScale() const {
    Vector2 s{m_localScale.x, m_localScale.y};
    if (m_parent) {
        Vector2 p = m_parent->lossyScale();
        s = {s.x * p.x, s.y * p.y};
    }
    return s;
}

// Removes only the sibling entry; the caller must already hold the owning pointer.
void Transform::Detach() {
    if (!m_parent) return;
    auto& siblings = m_parent->m_children;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    m_parent = nullptr;
}

void Transform::SetParent(Transform* parent, bool keepWorldPosition) {
    if (parent == m_parent) return;
    // A cycle would make the walks up the parent chain endless.
    for (Transform* p = parent; p; p = p->m_parent)
        assert(p != this && "cannot parent an object under itself");
    // World values must be read before m_parent changes, as they depend on the old chain.
    Vector3 worldPos = position();
    float worldRot = rotation();
    Vector2 worldScale = lossyScale();
    bool wasActive = m_owner.activeInHierarchy();

    // Move ownership from the old owner (parent object or scene) to the new one.
    std::unique_ptr<GameObject> owned;
    if (m_parent) {
        auto& list = m_parent->m_owner.m_ownedChildren;
        auto it = std::find_if(list.begin(), list.end(), [&](auto& o) { return o.get() == &m_owner; });
        // Ownership is moved out before the erase, which would otherwise destroy this very object.
        owned = std::move(*it);
        list.erase(it);
        Detach();
    } else {
        owned = m_owner.m_scene->TakeRoot(m_owner);
    }
    if (parent) {
        m_parent = parent;
        parent->m_children.push_back(this);
        parent->m_owner.m_ownedChildren.push_back(std::move(owned));
        // Descendants carry their own scene pointer, so the whole subtree is updated, with a stack
        // in place of recursion.
        if (parent->m_owner.m_scene != m_owner.m_scene) {
            Scene* scene = parent->m_owner.m_scene;
            std::vector<GameObject*> stack{&m_owner};
            while (!stack.empty()) {
                GameObject* o = stack.back();
                stack.pop_back();
                o->m_scene = scene;
                for (Transform* c : o->m_transform.m_children) stack.push_back(&c->m_owner);
            }
        }
    } else {
        // With no parent the object becomes the last root of the scene it already belongs to.
        m_owner.m_scene->AdoptRoot(std::move(owned));
    }

    if (keepWorldPosition) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vector2 ps = m_parent ? m_parent->lossyScale() : Vector2{1, 1};
        // Under a parent of scale 4, a world scale of 2 needs a local scale of 0.5. A zero parent
        // scale cannot be divided out, so the world scale is used as it is.
        m_localScale.x = ps.x != 0 ? worldScale.x / ps.x : worldScale.x;
        m_localScale.y = ps.y != 0 ? worldScale.y / ps.y : worldScale.y;
    }
    // The flag is refreshed for every object, but the change is propagated only for live ones and
    // only if it flipped.
    m_owner.RefreshActiveInHierarchy();
    bool nowActive = m_owner.activeInHierarchy();
    if (m_owner.m_live && wasActive != nowActive) m_owner.PropagateActivation(nowActive);
}

int Transform::GetSiblingIndex() const {
    const auto& list = m_parent ? m_parent->m_children : m_owner.m_scene->m_rootOrder;
    return int(std::find(list.begin(), list.end(), this) - list.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& list = m_parent ? m_parent->m_children : m_owner.m_scene->m_rootOrder;
    list.erase(std::find(list.begin(), list.end(), this));
    // Clamped after the removal, so the size is one less than before: moving A in A, B, C to index
    // 5 clamps to 2 and gives B, C, A.
    index = std::clamp(index, 0, int(list.size()));
    list.insert(list.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    // The clamp in SetSiblingIndex turns this large index into the end of the list.
    SetSiblingIndex(1 << 30);
}

// Looks at direct children only; of several with the same name, the first in sibling order wins.
Transform* Transform::Find(std::string_view childName) const {
    for (Transform* c : m_children)
        if (c->m_owner.name() == childName) return c;
    return nullptr;
}

}  // namespace engine
