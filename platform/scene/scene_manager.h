#pragma once
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/recent_items.h"

namespace engine {

class Scene;
class GameObject;
class World;

/// The steps that build a scene; one runs per frame while the scene loads in the background.
using SceneSteps = std::vector<std::function<void(Scene&)>>;
using SceneBuilder = std::function<SceneSteps()>;

/// A scene load in progress. Progress runs to 0.9 while building and jumps to 1 at activation,
/// which waits while allowSceneActivation is false.
struct AsyncOperation {
    float progress = 0;
    bool allowSceneActivation = true;
    bool isDone = false;
};

/// Scenes by name: registered builders, the loaded scenes, the persistent scene and loading.
class SceneManager {
public:
    /// The world every scene's objects live in.
    explicit SceneManager(World& world);
    ~SceneManager();

    void Register(const std::string& name, SceneBuilder builder);
    /// Starts building `name` over the next frames, to replace the loaded scenes when activated.
    /// A load asked for while another is pending replaces it.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);

    Scene* activeScene() const { return m_active.get(); }
    Scene& persistentScene() { return *m_persistent; }
    bool isLoading() const { return m_pending != nullptr; }
    /// A scene is loading and all its build steps have run: only its activation is left.
    bool isBuilt() const { return m_pending && m_pending->next >= m_pending->steps.size(); }
    /// Names of the last kRecentScenes scenes activated by scene changes, in order (the first scene is
    /// not one), and how many there were in all.
    static constexpr size_t kRecentScenes = 20;
    const std::vector<std::string>& activatedScenes() const { return m_activated.items(); }
    int64_t activationCount() const { return m_activated.total(); }

private:
    friend class World;
    struct PendingLoad {
        std::string name;
        SceneSteps steps;
        size_t next = 0;
        std::unique_ptr<Scene> scene;
        std::shared_ptr<AsyncOperation> operation;
        bool isSceneChange = true;
    };
    /// World: runs one build step, or activates a finished load unless `holdActivation`. Returns the
    /// scene to retire, if any.
    std::unique_ptr<Scene> Step(bool& activated, bool holdActivation = false);

    World& m_world;
    std::unordered_map<std::string, SceneBuilder> m_builders;
    std::unique_ptr<Scene> m_active;
    std::unique_ptr<Scene> m_persistent;
    std::unique_ptr<PendingLoad> m_pending;
    RecentItems<std::string, kRecentScenes> m_activated;
};

}  // namespace engine
