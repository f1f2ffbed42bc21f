#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Transform;

/// A set of root objects loaded together. The engine also keeps one persistent scene for objects
/// that survive scene changes.
class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();

    const std::string& name() const { return m_name; }
    /// A new root object. In a scene that is running it comes to life at once; in a scene being
    /// built it comes to life when the scene is activated.
    GameObject& CreateObject(std::string name);
    const std::vector<Transform*>& rootTransforms() const { return m_rootOrder; }
    bool isActive() const { return m_active; }

private:
    friend class Transform;
    friend class Engine;
    friend class SceneManager;
    std::unique_ptr<GameObject> TakeRoot(GameObject& object);
    void AdoptRoot(std::unique_ptr<GameObject> object);

    std::string m_name;
    bool m_active = false;
    std::vector<std::unique_ptr<GameObject>> m_roots;
    std::vector<Transform*> m_rootOrder;
};

}  // namespace engine
