/*
 * Keeps a scene's root objects in two lists that must change together: m_roots owns the objects,
 * and m_rootOrder holds their transforms for callers to walk. AdoptRoot adds to both and TakeRoot
 * removes from both, handing ownership to the caller.
 */
#include "platform/scene/scene.h"

#include <algorithm>

#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

namespace engine {

Scene::Scene(std::string name, World& world) : m_name(std::move(name)), m_world(world) {}
Scene::~Scene() = default;

GameObject& Scene::CreateObject(std::string name) {
    auto object = std::make_unique<GameObject>(std::move(name), *this);
    GameObject& ref = *object;
    AdoptRoot(std::move(object));
    // In a scene not yet active the object stays not live, so its components aren't awakened as
    // they are attached.
    ref.m_live = m_active && !m_world.isBuilding();
    return ref;
}

// The object must be a root of this scene; both searches count on finding it.
std::unique_ptr<GameObject> Scene::TakeRoot(GameObject& object) {
    auto it = std::find_if(m_roots.begin(), m_roots.end(), [&](auto& o) { return o.get() == &object; });
    std::unique_ptr<GameObject> owned = std::move(*it);
    m_roots.erase(it);
    m_rootOrder.erase(std::find(m_rootOrder.begin(), m_rootOrder.end(), &object.transform()));
    return owned;
}

void Scene::AdoptRoot(std::unique_ptr<GameObject> object) {
    object->m_scene = this;
    m_rootOrder.push_back(&object->transform());
    m_roots.push_back(std::move(object));
}

}  // namespace engine
