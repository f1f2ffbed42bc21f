#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Transform;
class World;

/// A set of root objects loaded together. The engine also keeps one persistent scene for objects
/// that survive scene changes.
class Scene {
public:
    Scene(std::string name, World& world);
    ~Scene();

    const std::string& name() const { return m_name; }
    /// A new root object. In a scene that is running it comes to life at once; in a scene being
    /// built it comes to life when the scene is activated.
    GameObject& CreateObject(std::string name);
    const std::vector<Transform*>& rootTransforms() const { return m_rootOrder; }
    bool isActive() const { return m_active; }
    World& world() const { return m_world; }

private:
    friend class Transform;
    friend class World;
    friend class SceneManager;
    std::unique_ptr<GameObject> TakeRoot(GameObject& object);
    void AdoptRoot(std::unique_ptr<GameObject> object);

    std::string m_name;
    World& m_world;
    bool m_active = false;
    std::vector<std::unique_ptr<GameObject>> m_roots;
    std::vector<Transform*> m_rootOrder;
};

}  // namespace engine
