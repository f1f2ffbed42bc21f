/*
 * Takes components from registration through Awake, OnEnable, Start and the frame hooks to
 * destruction, over flat lists of raw pointers to objects that scenes and parent objects own.
 * Flags on the component record which hooks have run, so activation can be asked for repeatedly.
 * Destruction has two stages: Destroy marks a tree and queues it, and EndFrame frees it. A
 * forgotten component leaves a null in the lists, so loops over them test each entry, and EndFrame
 * closes the gaps.
 */
#include "platform/scene/world.h"

#include <algorithm>
#include <atomic>
#include <cassert>

#include "platform/core/time.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace engine {

World::World(Time& time, Engine* owner) : m_time(time), m_owner(owner), m_scenes(*this) {
    m_components.reserve(4096);
    m_pendingStart.reserve(1024);
    m_destroyQueue.reserve(256);
}

World::~World() {
    // Every object goes while the schedulers and the subsystems its components use still exist.
    RetireScene(std::move(m_scenes.m_active));
    m_scenes.m_pending.reset();
    RetireScene(std::move(m_scenes.m_persistent));
}

Engine& World::engine() const {
    assert(m_owner && "this world has no engine");
    return *m_owner;
}

size_t World::NextSlot() {
    static std::atomic<size_t> next{0};
    return next++;
}

void*& World::Slot(size_t index) {
    // Growth fills the gap with nulls: index 5 in a list of 2 makes it 6 long, and Provided treats
    // entries 2 to 4 as missing. The returned reference lasts until the next growth.
    if (m_provided.size() <= index) m_provided.resize(index + 1, nullptr);
    return m_provided[index];
}

void* World::Provided(size_t index) const {
    void* subsystem = index < m_provided.size() ? m_provided[index] : nullptr;
    assert(subsystem && "the engine provides no such subsystem");
    return subsystem;
}

// ---- component life ----------------------------------------------------------------------------

void World::Register(Component& c) {
    m_components.push_back(&c);
    for (ComponentWatcher* watcher : m_watchers) watcher->ComponentAdded(c);
}

void World::AwakenComponent(Component& c) {
    Register(c);
    if (c.m_gameObject->activeInHierarchy()) ActivateComponent(c);
}

void World::ActivateComponent(Component& c) {
    if (c.m_destroyed) return;
    if (!c.m_awoken) {
        c.m_awoken = true;
        c.Awake();
    }
    // Awake may have disabled the component or hidden its object, so the conditions are read after
    // it.
    if (c.m_enabled && !c.m_enableCalled && c.m_gameObject->activeInHierarchy()) {
        c.m_enableCalled = true;
        c.OnEnable();
        // Enabling, disabling and enabling again before Start queues the component twice;
        // RunStarts skips the second entry by m_started.
        if (!c.m_started) m_pendingStart.push_back(&c);
    }
}

void World::DeactivateComponent(Component& c) {
    DisableComponent(c);
    // Hiding an object ends its routines, as in common engines; timed invocations go on.
    m_routines.StopAll(&c);
}

// Pairs each OnDisable with an earlier OnEnable. m_awoken and m_started stay set, so enabling
// again repeats OnEnable but not Awake or Start.
void World::DisableComponent(Component& c) {
    if (!c.m_enableCalled) return;
    c.m_enableCalled = false;
    c.OnDisable();
}

// Works in passes: the whole tree is marked live and registered before its first Awake, so an
// Awake can find components on active objects further down the tree.
void World::AwakenTree(GameObject& root) {
    std::vector<GameObject*> order;
    std::vector<GameObject*> stack{&root};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->m_live = true;
        order.push_back(o);
        const auto& children = o->transform().children();
        // Pushed in reverse so that the first child is popped first: A with children B and C gives
        // A, B, C.
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(&(*it)->gameObject());
    }
    for (GameObject* o : order) {
        for (size_t i = 0; i < o->m_components.size(); ++i) Register(*o->m_components[i]);
    }
    for (GameObject* o : order) {
        if (o->m_destroyPending || !o->activeInHierarchy()) continue;
        for (size_t i = 0; i < o->m_components.size(); ++i) ActivateComponent(*o->m_components[i]);
    }
}

GameObject& World::Instantiate(const Template& objectTemplate, Transform* parent) {
    Scene* scene = parent ? &parent->gameObject().scene() : m_scenes.activeScene();
    if (!scene) scene = &m_scenes.persistentScene();
    // Counts nesting: a template that instantiates another raises this to 2, and the inner call,
    // back at 1, sees a build still running and does not wake its tree.
    ++m_building;
    GameObject& root = objectTemplate(*scene);
    --m_building;
    if (parent) root.transform().SetParent(parent, false);
    bool live = scene->isActive() && m_building == 0 && (!parent || parent->gameObject().isLive());
    if (live) AwakenTree(root);
    return root;
}

// Queues just the top object but marks its descendants too. Destroying a parent and then its child
// therefore makes one entry, and the child is not freed twice.
void World::Destroy(GameObject& object) {
    if (object.m_destroyPending) return;
    std::vector<GameObject*> stack{&object};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->m_destroyPending = true;
        for (Transform* c : o->transform().children()) stack.push_back(&c->gameObject());
    }
    m_destroyQueue.push_back(&object);
}

void World::ForgetComponent(Component& c) {
    if (c.m_destroyed) return;
    if (c.m_enableCalled) {
        c.m_enableCalled = false;
        c.OnDisable();
    }
    if (c.m_awoken) c.OnDestroy();
    c.m_destroyed = true;
    if (c.m_alive) *c.m_alive = false;
    m_routines.StopAll(&c);
    m_invokes.Cancel(&c, nullptr);
    for (ComponentWatcher* watcher : m_watchers) watcher->ComponentRemoved(c);
    // Nulls the entry instead of erasing it, so a loop by index that is running keeps its place.
    auto drop = [&c](auto& list) {
        for (auto& p : list)
            if (p == &c) p = nullptr;
    };
    drop(m_components);
    drop(m_pendingStart);
}

// Collects the tree, runs the hooks parent first, and frees nothing until they are done, so a hook
// can still reach the tree's other objects.
void World::DestroyNow(GameObject& object) {
    std::vector<GameObject*> order;
    std::vector<GameObject*> stack{&object};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        order.push_back(o);
        for (Transform* c : o->transform().children()) stack.push_back(&c->gameObject());
    }
    for (GameObject* o : order)
        for (size_t i = 0; i < o->m_components.size(); ++i) ForgetComponent(*o->m_components[i]);
    // Free the tree through its owner: the parent object or the scene.
    Transform& t = object.transform();
    if (Transform* parent = t.parent()) {
        auto& owned = parent->gameObject().m_ownedChildren;
        auto it = std::find_if(owned.begin(), owned.end(), [&](auto& o) { return o.get() == &object; });
        // Holds the object until the block ends: erasing the entry directly would free it, and
        // t.Detach() would then use a dead Transform.
        std::unique_ptr<GameObject> doomed = std::move(*it);
        owned.erase(it);
        t.Detach();
    } else {
        std::unique_ptr<GameObject> doomed = object.scene().TakeRoot(object);
    }
}

void World::DontDestroyOnLoad(GameObject& object) {
    GameObject* root = &object;
    while (root->transform().parent()) root = &root->transform().parent()->gameObject();
    Scene& persistent = m_scenes.persistentScene();
    if (&root->scene() == &persistent) return;
    // Taken out while root->scene() still names the old scene; the loop below repoints the tree,
    // and owned keeps it alive until adoption.
    std::unique_ptr<GameObject> owned = root->scene().TakeRoot(*root);
    std::vector<GameObject*> stack{root};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->m_scene = &persistent;
        for (Transform* c : o->transform().children()) stack.push_back(&c->gameObject());
    }
    persistent.AdoptRoot(std::move(owned));
}

// Takes roots from the back until none is left, so a root that a hook adds to this scene is
// destroyed too.
void World::RetireScene(std::unique_ptr<Scene> scene) {
    if (!scene) return;
    while (!scene->m_rootOrder.empty()) DestroyNow(scene->m_rootOrder.back()->gameObject());
}

void World::AwakenActiveScene() {
    // A copy: an object made by an Awake joins the roots, and comes to life on its own.
    const std::vector<Transform*> roots = m_scenes.activeScene()->rootTransforms();
    for (Transform* root : roots) AwakenTree(root->gameObject());
}

void World::LoadSceneNow(const std::string& name) {
    auto op = m_scenes.LoadSceneAsync(name);
    if (m_scenes.m_pending) m_scenes.m_pending->isSceneChange = false;
    // Runs the steps back to back instead of one per frame; the isLoading() test ends the loop if
    // nothing is pending.
    while (!op->isDone && m_scenes.isLoading()) {
        bool activated = false;
        std::unique_ptr<Scene> retired = m_scenes.Step(activated);
        if (activated) {
            RetireScene(std::move(retired));
            AwakenActiveScene();
        }
    }
}

bool World::IsFindable(const Component* c) {
    return c && !c->m_destroyed && c->gameObject().activeInHierarchy();
}

void* World::FindObject(void* (*cast)(Component&)) const {
    for (Component* c : m_components)
        if (IsFindable(c))
            if (void* found = cast(*c)) return found;
    return nullptr;
}

void World::SendApplicationPause(bool paused) {
    for (size_t i = 0; i < m_components.size(); ++i)
        if (Component* c = m_components[i]; c && c->isActiveAndEnabled()) c->OnApplicationPause(paused);
}

void World::SendApplicationQuit() {
    for (size_t i = 0; i < m_components.size(); ++i)
        if (Component* c = m_components[i]; c && c->isActiveAndEnabled()) c->OnApplicationQuit();
}

// ---- the frame ---------------------------------------------------------------------------------

void World::RunStarts() {
    // A Start may create objects; their components join the end of the list and can start in this
    // same pass.
    for (size_t i = 0; i < m_pendingStart.size(); ++i) {
        Component* c = m_pendingStart[i];
        if (!c || c->m_started || !c->isActiveAndEnabled()) continue;
        c->m_started = true;
        c->Start();
    }
    std::erase_if(m_pendingStart, [](Component* c) { return !c || c->m_started; });
}

void World::UpdateComponents() {
    RunStarts();
    // The count is fixed, so what an Update creates waits for the next frame. The list is not
    // shortened until EndFrame, so indexes below n stay valid.
    for (size_t i = 0, n = m_components.size(); i < n; ++i)
        if (Component* c = m_components[i]; c && c->m_started && c->isActiveAndEnabled()) c->Update();
    m_routines.Tick({m_time.time(), m_time.realtimeSinceStartup(), m_time.frameCount()});
    m_invokes.Tick(m_time.time());
    for (size_t i = 0, n = m_components.size(); i < n; ++i)
        if (Component* c = m_components[i]; c && c->m_started && c->isActiveAndEnabled()) c->LateUpdate();
}

bool World::StepSceneLoad(bool holdActivation) {
    bool activated = false;
    std::unique_ptr<Scene> retired = m_scenes.Step(activated, holdActivation);
    if (activated) {
        RetireScene(std::move(retired));
        AwakenActiveScene();
    }
    return activated;
}

void World::EndFrame() {
    // By index, because an OnDestroy may call Destroy, and what it queues is freed in this pass.
    for (size_t i = 0; i < m_destroyQueue.size(); ++i) DestroyNow(*m_destroyQueue[i]);
    m_destroyQueue.clear();
    std::erase(m_components, nullptr);
}

}  // namespace engine
