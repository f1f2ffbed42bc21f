#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/routine/invoke_scheduler.h"
#include "platform/routine/routine_scheduler.h"
#include "platform/scene/scene_manager.h"

namespace engine {

class Component;
class Engine;
class GameObject;
class Scene;
class Time;
class Transform;

/// A template builds a fresh object tree in a scene and returns its root.
using Template = std::function<GameObject&(Scene&)>;

/// Told when a component joins the world and when it leaves, so that a module can keep a list of the
/// components it serves (the renderers to draw, the interface's touch targets).
class ComponentWatcher {
public:
    virtual void ComponentAdded(Component& component) = 0;
    virtual void ComponentRemoved(Component& component) = 0;

protected:
    ~ComponentWatcher() = default;
};

/// The objects of every loaded scene and the lives of their components: the hooks, called in a
/// deterministic order (creation order within each phase of the frame), their routines and timed
/// invocations, and the engine's subsystems lent to them. Destroying the world destroys every object,
/// their hooks running, while everything the world was given still exists.
class World {
public:
    /// `owner` is the engine the game's components reach through Component::engine(); the world itself
    /// never uses it.
    World(Time& time, Engine* owner);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Time& time() const { return m_time; }
    SceneManager& scenes() { return m_scenes; }
    const SceneManager& scenes() const { return m_scenes; }
    RoutineScheduler& routines() { return m_routines; }
    InvokeScheduler& invokes() { return m_invokes; }
    Engine& engine() const;

    /// The engine's subsystems by type, for the components of the modules that own them: an audio source
    /// finds its mixer, a collider its physics world. The engine provides them as it opens.
    template <class T>
    void Provide(T& subsystem) {
        Slot(SlotOf<T>()) = &subsystem;
    }
    template <class T>
    T& Get() const {
        return *static_cast<T*>(Provided(SlotOf<T>()));
    }

    /// The watcher must outlive the world.
    void Watch(ComponentWatcher& watcher) { m_watchers.push_back(&watcher); }

    /// Loads a scene at once (the first scene); its objects come to life now.
    void LoadSceneNow(const std::string& name);
    /// Builds a template's tree under `parent` (or as a root of the active scene) and brings it to life.
    GameObject& Instantiate(const Template& objectTemplate, Transform* parent = nullptr);
    /// Removes the object and its children at the end of the frame.
    void Destroy(GameObject& object);
    /// Moves the object's root to the persistent scene, which no scene change unloads.
    void DontDestroyOnLoad(GameObject& object);
    /// A template or a scene's build step is running: what it makes comes to life afterwards.
    bool isBuilding() const { return m_building > 0; }

    /// The first component of type T, in creation order, that is alive on an active object.
    template <class T>
    T* FindObjectOfType() const {
        return static_cast<T*>(FindObject([](Component& c) -> void* { return dynamic_cast<T*>(&c); }));
    }
    /// The first component, in creation order, alive on an active object, that `cast` turns into a
    /// non-null pointer; that pointer.
    void* FindObject(void* (*cast)(Component&)) const;
    template <class T>
    void FindObjectsOfType(std::vector<T*>& out) const {
        for (Component* c : m_components)
            if (IsFindable(c))
                if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    }

    // The frame's phases, run by the engine in this order.
    /// Start, Update, the routines, the timed invocations and LateUpdate.
    void UpdateComponents();
    /// Runs a step of the scene being loaded, or activates it unless `holdActivation`; true when a scene
    /// came to life.
    bool StepSceneLoad(bool holdActivation);
    /// Destroys what was destroyed during the frame.
    void EndFrame();

    /// OnApplicationPause and OnApplicationQuit to every component enabled on an active object.
    void SendApplicationPause(bool paused);
    void SendApplicationQuit();

private:
    friend class GameObject;
    friend class Component;
    friend class Scene;

    void AwakenComponent(Component& c);
    void ActivateComponent(Component& c);
    void DeactivateComponent(Component& c);
    void DisableComponent(Component& c);
    void AwakenTree(GameObject& root);
    void Register(Component& c);
    void DestroyNow(GameObject& object);
    void ForgetComponent(Component& c);
    void RetireScene(std::unique_ptr<Scene> scene);
    void AwakenActiveScene();
    void RunStarts();
    static bool IsFindable(const Component* c);

    static size_t NextSlot();
    template <class T>
    static size_t SlotOf() {
        static const size_t slot = NextSlot();
        return slot;
    }
    void*& Slot(size_t index);
    void* Provided(size_t index) const;

    Time& m_time;
    Engine* m_owner;
    std::vector<void*> m_provided;
    std::vector<ComponentWatcher*> m_watchers;
    RoutineScheduler m_routines;
    InvokeScheduler m_invokes;
    std::vector<Component*> m_components;  // live components, in creation order
    std::vector<Component*> m_pendingStart;
    std::vector<GameObject*> m_destroyQueue;
    int m_building = 0;
    SceneManager m_scenes;  // last: its scenes are retired before the rest goes
};

}  // namespace engine
