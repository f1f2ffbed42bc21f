/*
 * Loads scenes piece by piece from registered builders. LoadSceneAsync asks the builder for its
 * list of steps, and each call of Step runs one of them on the new scene; a later call makes the
 * scene active once that is allowed. The scene it replaces is returned, so the caller decides when
 * it is destroyed.
 */
#include "platform/scene/scene_manager.h"

#include "platform/core/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace engine {

SceneManager::SceneManager(World& world)
    : m_world(world), m_persistent(std::make_unique<Scene>("DontDestroyOnLoad", world)) {
    // Active from the start, so objects created in it can be live without a load.
    m_persistent->m_active = true;
}

SceneManager::~SceneManager() = default;

void SceneManager::Register(const std::string& name, SceneBuilder builder) {
    m_builders[name] = std::move(builder);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    auto it = m_builders.find(name);
    if (it == m_builders.end()) {
        LogError("no scene named " + name);
        return op;  // never completes, as a load of a missing scene never would
    }
    // Replaces a load still pending, whose unfinished scene is destroyed with it.
    m_pending = std::make_unique<PendingLoad>();
    m_pending->name = name;
    m_pending->steps = it->second();
    m_pending->scene = std::make_unique<Scene>(name, m_world);
    m_pending->operation = op;
    return op;
}

std::unique_ptr<Scene> SceneManager::Step(bool& activated, bool holdActivation) {
    activated = false;
    if (!m_pending) return nullptr;
    PendingLoad& p = *m_pending;
    if (p.next < p.steps.size()) {
        p.steps[p.next++](*p.scene);
        // Three steps give 0.3, 0.6 and 0.9; the last tenth is kept for activation.
        p.operation->progress = 0.9f * float(p.next) / float(p.steps.size());
        return nullptr;
    }
    // Also covers a builder with no steps, which never sets progress above.
    p.operation->progress = 0.9f;
    if (!p.operation->allowSceneActivation || holdActivation) return nullptr;
    std::unique_ptr<Scene> retired = std::move(m_active);
    m_active = std::move(p.scene);
    m_active->m_active = true;
    if (p.isSceneChange) m_activated.Add(p.name);
    p.operation->progress = 1;
    p.operation->isDone = true;
    // Ends the life of p, so nothing may use it after this.
    m_pending.reset();
    activated = true;
    return retired;
}

}  // namespace engine
