#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/transform.h"

namespace engine {

class Scene;

/// A named object in a scene: a transform, a tag, an active flag and owned components.
/// Parents own their children; a scene owns its root objects.
class GameObject {
public:
    GameObject(std::string name, Scene& scene);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return m_name; }
    const std::string& tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return m_tag == tag; }

    Transform& transform() { return m_transform; }
    const Transform& transform() const { return m_transform; }
    Scene& scene() const { return *m_scene; }

    bool activeSelf() const { return m_activeSelf; }
    /// Active itself and under active parents all the way up; kept as objects are shown, hidden and
    /// re-parented, so asking costs nothing.
    bool activeInHierarchy() const { return m_activeInHierarchy; }
    /// Shows or hides the object and its children; hooks run at once for live objects.
    void SetActive(bool active);

    /// A new child object, in the same scene.
    GameObject& CreateChild(std::string name);

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        Attach(std::move(owned));
        return ref;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : m_components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->m_destroyed) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (Transform* child : m_transform.children())
            if (auto* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto& c : m_components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->m_destroyed) out.push_back(t);
        for (Transform* child : m_transform.children())
            child->gameObject().GetComponentsInChildren<T>(out, includeInactive);
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return m_components; }

    /// True once the object has been handed to the running game (its hooks are being called).
    bool isLive() const { return m_live; }
    /// True once Destroy was called on it or an ancestor; it goes at the end of the frame.
    bool isDestroyed() const { return m_destroyPending; }

private:
    friend class Transform;
    friend class Scene;
    friend class World;
    void Attach(std::unique_ptr<Component> component);
    void PropagateActivation(bool nowActive);
    /// Recomputes activeInHierarchy from the parent's, for this object and whatever below it changes.
    void RefreshActiveInHierarchy();

    std::string m_name;
    std::string m_tag = "Untagged";
    Scene* m_scene;
    Transform m_transform;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = true;
    bool m_live = false;
    bool m_destroyPending = false;
    std::vector<std::unique_ptr<Component>> m_components;
    std::vector<std::unique_ptr<GameObject>> m_ownedChildren;  // ownership only; order is in Transform
};

}  // namespace engine
