#include "platform/scene/game_object.h"

#include "platform/runtime/engine.h"
#include "platform/scene/scene.h"

namespace engine {

GameObject::GameObject(std::string name, Scene& scene)
    : m_name(std::move(name)), m_scene(&scene), m_transform(*this) {}

GameObject::~GameObject() {
    // Children go first; their transforms must not point back at a dead parent.
    for (Transform* c : m_transform.m_children) c->m_parent = nullptr;
    m_ownedChildren.clear();
    m_components.clear();
}

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = &m_transform; t; t = t->parent())
        if (!t->gameObject().m_activeSelf) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (m_activeSelf == active) return;
    bool was = activeInHierarchy();
    m_activeSelf = active;
    bool now = activeInHierarchy();
    if (m_live && was != now) PropagateActivation(now);
}

void GameObject::PropagateActivation(bool nowActive) {
    Engine& engine = Engine::Current();
    for (size_t i = 0; i < m_components.size(); ++i) {
        Component* c = m_components[i].get();
        if (nowActive)
            engine.ActivateComponent(*c);
        else
            engine.DeactivateComponent(*c);
    }
    for (size_t i = 0; i < m_transform.m_children.size(); ++i) {
        GameObject& child = m_transform.m_children[i]->gameObject();
        if (child.m_activeSelf) child.PropagateActivation(nowActive);
    }
}

GameObject& GameObject::CreateChild(std::string name) {
    auto child = std::make_unique<GameObject>(std::move(name), *m_scene);
    GameObject& ref = *child;
    ref.m_transform.m_parent = &m_transform;
    m_transform.m_children.push_back(&ref.m_transform);
    m_ownedChildren.push_back(std::move(child));
    Engine* engine = Engine::TryCurrent();
    ref.m_live = m_live && engine && !engine->isBuilding();
    return ref;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.m_gameObject = this;
    m_components.push_back(std::move(component));
    if (m_live) Engine::Current().AwakenComponent(c);
}

}  // namespace engine
