/*
 * Keeps an object's active state, children and components, and tells the world when components
 * must wake or sleep. An object is active when it and its ancestors are switched on; SetActive
 * settles that for the subtree, then PropagateActivation passes the change on, an object's own
 * components before its children. A component attached to an object that isn't live is not
 * awakened here.
 */
#include "platform/scene/game_object.h"

#include "platform/scene/scene.h"
#include "platform/scene/world.h"

namespace engine {

GameObject::GameObject(std::string name, Scene& scene)
    : m_name(std::move(name)), m_scene(&scene), m_transform(*this) {}

GameObject::~GameObject() {
    // Children go first; their transforms must not point back at a dead parent.
    for (Transform* c : m_transform.m_children) c->m_parent = nullptr;
    m_ownedChildren.clear();
    m_components.clear();
}

void GameObject::SetActive(bool active) {
    if (m_activeSelf == active) return;
    bool was = m_activeInHierarchy;
    m_activeSelf = active;
    // The whole subtree is brought up to date before any hook runs, so hooks see it settled.
    RefreshActiveInHierarchy();
    // Showing a child of a hidden parent changes only m_activeSelf: it was inactive and stays so,
    // and no hook runs.
    if (m_live && was != m_activeInHierarchy) PropagateActivation(m_activeInHierarchy);
}

void GameObject::RefreshActiveInHierarchy() {
    const Transform* parent = m_transform.parent();
    // Relies on the parent's flag being current, so changes must run from the top down.
    bool now = m_activeSelf && (!parent || parent->gameObject().m_activeInHierarchy);
    if (now == m_activeInHierarchy) return;  // then nothing below changes either
    m_activeInHierarchy = now;
    for (Transform* child : m_transform.m_children) child->gameObject().RefreshActiveInHierarchy();
}

void GameObject::PropagateActivation(bool nowActive) {
    World& world = m_scene->world();
    // Goes by index, since a hook may add components or children, and growth would invalidate an
    // iterator.
    for (size_t i = 0; i < m_components.size(); ++i) {
        Component* c = m_components[i].get();
        if (nowActive)
            world.ActivateComponent(*c);
        else
            world.DeactivateComponent(*c);
    }
    for (size_t i = 0; i < m_transform.m_children.size(); ++i) {
        GameObject& child = m_transform.m_children[i]->gameObject();
        // A child switched off itself was inactive before and still is, with all below it.
        if (child.m_activeSelf) child.PropagateActivation(nowActive);
    }
}

GameObject& GameObject::CreateChild(std::string name) {
    auto child = std::make_unique<GameObject>(std::move(name), *m_scene);
    GameObject& ref = *child;
    ref.m_transform.m_parent = &m_transform;
    ref.m_activeInHierarchy = m_activeInHierarchy;
    m_transform.m_children.push_back(&ref.m_transform);
    m_ownedChildren.push_back(std::move(child));
    // While the world is building, the child stays not live even under a live parent.
    ref.m_live = m_live && !m_scene->world().isBuilding();
    return ref;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    // Must be set before the component awakens, as its hooks reach the object and world through
    // it.
    c.m_gameObject = this;
    m_components.push_back(std::move(component));
    if (m_live) m_scene->world().AwakenComponent(c);
}

}  // namespace engine
