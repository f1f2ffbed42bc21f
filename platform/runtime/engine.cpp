#include "platform/runtime/engine.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "platform/core/log.h"
#include "platform/core/shared_random.h"
#include "platform/device/browser.h"
#include "platform/device/clipboard.h"
#include "platform/native/alert_dialog.h"
#include "platform/native/share_plugin.h"
#include "platform/net/http_transport.h"
#include "platform/net/web_client.h"
#include "platform/physics/physics_world.h"
#include "platform/render/camera.h"
#include "platform/render/null_display.h"
#include "platform/render/open_display.h"
#include "platform/render/window_state.h"
#include "platform/render/world_renderer.h"
#include "platform/runtime/back_ends.h"
#include "platform/services/services.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/canvas.h"

namespace engine {

namespace {
Engine* g_current = nullptr;
constexpr int kMaxFixedStepsPerFrame = 8;
// Turning drawn pictures into textures takes at most about this much of a frame.
constexpr double kPictureUploadBudgetMs = 3;
}  // namespace

Engine& Engine::Current() {
    assert(g_current && "no engine is running");
    return *g_current;
}

Engine* Engine::TryCurrent() {
    return g_current;
}

Engine::Engine(const EngineOptions& options) : m_options(options) {
    assert(!g_current && "one engine at a time");
    g_current = this;
    if (options.seed) m_random.Seed(*options.seed);
    SetSharedRandom(&m_random);
    m_components.reserve(4096);
    m_pendingStart.reserve(1024);
    m_renderers.reserve(1024);
    m_canvases.reserve(64);
    m_cameras.reserve(8);
    m_destroyQueue.reserve(256);
    m_drawItems.reserve(2048);
    const FileStore& files = PlatformFiles();
    m_dataFolder =
        ResolveDataFolder(options.dataFolder.empty() ? files.DefaultDataFolder() : options.dataFolder);
    m_dataFolderLock = files.LockDataFolder(m_dataFolder);
    // What another copy is writing at this moment looks just like what a killed write left behind.
    if (m_dataFolderLock.state() == DataFolderLock::State::Held) RemoveOrphanTemporaryFiles(m_dataFolder);
    m_display = std::make_unique<NullDisplay>(options.screenWidth, options.screenHeight);
    m_assets = std::make_unique<Assets>(*m_display);
    // A launch that cannot go on has no sound to play.
    m_mixer =
        std::make_unique<Mixer>(MixerOptions{}, MakeAudioDevice(options.audioDevice && !dataFolderInUse()));
}

SettingsStore& Engine::settings() {
    if (!m_settings) m_settings = std::make_unique<SettingsStore>(m_dataFolder / "settings.json");
    return *m_settings;
}

Engine::~Engine() {
    if (m_display->mode() == GraphicsMode::Window) CloseWindowExtras();
    // Scenes go first, while the schedulers and the device their components use still exist.
    RetireScene(std::move(m_scenes.m_active));
    if (m_scenes.m_pending) m_scenes.m_pending.reset();
    RetireScene(std::move(m_scenes.m_persistent));
    m_ownerContext.reset();
    if (m_alerts) RemoveSystem(m_alerts.get());
    // After the scenes, whose components hold ads and callbacks of the services; the analytics writer
    // finishes its file here.
    m_services.reset();
    // Requests still running end as failures; handles held anywhere stay readable.
    if (m_net) RemoveSystem(m_net.get());
    m_net.reset();
    if (m_browser) RemoveSystem(m_browser.get());
    m_browser.reset();
    m_settings.reset();  // waits for its last save
    m_assets.reset();
    m_fonts.reset();
    m_mixer.reset();
    SetSharedRandom(nullptr);
    g_current = nullptr;
}

bool Engine::Open(std::string& error) {
    std::unique_ptr<Display> display = OpenDisplay(m_options.graphics, m_options.screenWidth,
                                                   m_options.screenHeight, m_options.title, error);
    if (!display) return false;
    // The assets made with the engine hold nothing yet; they are made anew on the display opened.
    m_assets = std::make_unique<Assets>(*display);
    m_display = std::move(display);
    if (m_display->mode() == GraphicsMode::Window) OpenWindowExtras();
    return true;
}

SaveFailure Engine::saveFailure() const {
    for (SaveFailure failure : {m_settings ? m_settings->saveFailure() : SaveFailure::None,
                                m_services ? m_services->saveFailure() : SaveFailure::None,
                                m_windowStateFile ? m_windowStateFile->failure() : SaveFailure::None})
        if (failure != SaveFailure::None) return failure;
    return SaveFailure::None;
}

Services& Engine::services() {
    if (!m_services) m_services = std::make_unique<Services>(*this);
    return *m_services;
}

WebClient& Engine::net() {
    if (!m_net) {
        m_net = std::make_unique<WebClient>(m_options.net, MakeHttpTransport(m_options.net));
        AddSystem(m_net.get());
    }
    return *m_net;
}

Browser& Engine::browser() {
    if (!m_browser) {
        m_browser = MakeBrowser(m_options.graphics);
        AddSystem(m_browser.get());
    }
    return *m_browser;
}

Clipboard& Engine::clipboard() {
    if (!m_clipboard) m_clipboard = MakeClipboard(m_options.graphics);
    return *m_clipboard;
}

FontLibrary& Engine::fonts() {
    if (!m_fonts) m_fonts = std::make_unique<FontLibrary>();
    return *m_fonts;
}

AlertDialogs& Engine::alerts() {
    if (!m_alerts) {
        m_alerts = std::make_unique<AlertDialogs>(*this);
        AddSystem(m_alerts.get());
    }
    return *m_alerts;
}

SharePlugin& Engine::sharePlugin() {
    if (!m_sharePlugin) m_sharePlugin = std::make_unique<SharePlugin>();
    return *m_sharePlugin;
}

PhysicsWorld& Engine::physics() {
    if (!m_physics) {
        m_physics = std::make_unique<PhysicsWorld>();
        AddSystem(m_physics.get());
    }
    return *m_physics;
}

void Engine::RemoveSystem(EngineSystem* system) {
    std::erase(m_systems, system);
}

// ---- component life ----------------------------------------------------------------------------

void Engine::Register(Component& c) {
    m_components.push_back(&c);
    if (auto* r = dynamic_cast<WorldRenderer*>(&c)) m_renderers.push_back(r);
    if (auto* k = dynamic_cast<Canvas*>(&c)) m_canvases.push_back(k);
    if (auto* cam = dynamic_cast<Camera*>(&c)) m_cameras.push_back(cam);
}

void Engine::AwakenComponent(Component& c) {
    Register(c);
    if (c.m_gameObject->activeInHierarchy()) ActivateComponent(c);
}

void Engine::ActivateComponent(Component& c) {
    if (c.m_destroyed) return;
    if (!c.m_awoken) {
        c.m_awoken = true;
        c.Awake();
    }
    if (c.m_enabled && !c.m_enableCalled && c.m_gameObject->activeInHierarchy()) {
        c.m_enableCalled = true;
        c.OnEnable();
        if (!c.m_started) m_pendingStart.push_back(&c);
    }
}

void Engine::DeactivateComponent(Component& c) {
    DisableComponent(c);
    // Hiding an object ends its routines, as in common engines; timed invocations go on.
    m_routines.StopAll(&c);
}

void Engine::DisableComponent(Component& c) {
    if (!c.m_enableCalled) return;
    c.m_enableCalled = false;
    c.OnDisable();
}

void Engine::AwakenTree(GameObject& root) {
    std::vector<GameObject*> order;
    std::vector<GameObject*> stack{&root};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->m_live = true;
        order.push_back(o);
        const auto& children = o->transform().children();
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

GameObject& Engine::Instantiate(const Template& objectTemplate, Transform* parent) {
    Scene* scene = parent ? &parent->gameObject().scene() : m_scenes.activeScene();
    if (!scene) scene = &m_scenes.persistentScene();
    ++m_building;
    GameObject& root = objectTemplate(*scene);
    --m_building;
    if (parent) root.transform().SetParent(parent, false);
    bool live = scene->isActive() && m_building == 0 && (!parent || parent->gameObject().isLive());
    if (live) AwakenTree(root);
    return root;
}

void Engine::Destroy(GameObject& object) {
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

void Engine::ForgetComponent(Component& c) {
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
    m_ui.Forget(&c);
    auto drop = [&c](auto& list) {
        for (auto& p : list)
            if (p == &c) p = nullptr;
    };
    drop(m_components);
    drop(m_pendingStart);
    std::erase(m_renderers, &c);
    std::erase(m_canvases, &c);
    std::erase(m_cameras, &c);
}

void Engine::DestroyNow(GameObject& object) {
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
        std::unique_ptr<GameObject> doomed = std::move(*it);
        owned.erase(it);
        t.Detach();
    } else {
        std::unique_ptr<GameObject> doomed = object.scene().TakeRoot(object);
    }
}

void Engine::DontDestroyOnLoad(GameObject& object) {
    GameObject* root = &object;
    while (root->transform().parent()) root = &root->transform().parent()->gameObject();
    Scene& persistent = m_scenes.persistentScene();
    if (&root->scene() == &persistent) return;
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

void Engine::RetireScene(std::unique_ptr<Scene> scene) {
    if (!scene) return;
    for (size_t i = 0; i < m_systems.size(); ++i) m_systems[i]->SceneUnloading(*scene);
    while (!scene->m_rootOrder.empty()) DestroyNow(scene->m_rootOrder.back()->gameObject());
}

void Engine::LoadSceneNow(const std::string& name) {
    auto op = m_scenes.LoadSceneAsync(name);
    if (m_scenes.m_pending) m_scenes.m_pending->isSceneChange = false;
    bool activated = false;
    while (!op->isDone && m_scenes.isLoading()) {
        std::unique_ptr<Scene> retired = m_scenes.Step(activated);
        if (activated) {
            RetireScene(std::move(retired));
            for (Transform* root : std::vector<Transform*>(m_scenes.activeScene()->rootTransforms()))
                AwakenTree(root->gameObject());
        }
    }
}

Camera* Engine::mainCamera() const {
    for (Camera* c : m_cameras)
        if (c->isActiveAndEnabled()) return c;
    return nullptr;
}

void Engine::SetApplicationPaused(bool paused) {
    if (paused == m_applicationPaused) return;
    m_applicationPaused = paused;
    for (size_t i = 0; i < m_components.size(); ++i)
        if (Component* c = m_components[i]; c && c->isActiveAndEnabled()) c->OnApplicationPause(paused);
}

void Engine::NotifyQuit() {
    for (size_t i = 0; i < m_components.size(); ++i)
        if (Component* c = m_components[i]; c && c->isActiveAndEnabled()) c->OnApplicationQuit();
    // What the game saved, on its way to disk in the background, is there before the process ends.
    if (m_settings) m_settings->Flush();
    if (m_services) m_services->Flush();
}

// ---- the frame ---------------------------------------------------------------------------------

void Engine::RunStarts() {
    for (size_t i = 0; i < m_pendingStart.size(); ++i) {
        Component* c = m_pendingStart[i];
        if (!c || c->m_started || !c->isActiveAndEnabled()) continue;
        c->m_started = true;
        c->Start();
    }
    std::erase_if(m_pendingStart, [](Component* c) { return !c || c->m_started; });
}

void Engine::ProcessDestroyQueue() {
    for (size_t i = 0; i < m_destroyQueue.size(); ++i) DestroyNow(*m_destroyQueue[i]);
    m_destroyQueue.clear();
}

void Engine::RunFrame() {
    auto now = std::chrono::steady_clock::now();
    double real = m_options.fixedDeltaTime ? *m_options.fixedDeltaTime
                  : m_firstFrame           ? 0.0
                                           : std::chrono::duration<double>(now - m_lastFrame).count();
    m_firstFrame = false;
    m_lastFrame = now;
    m_time.BeginFrame(real);

    if (m_display->mode() == GraphicsMode::Window) PumpWindowEvents();
    m_input.BeginFrame();
    m_ui.ProcessInput(m_input);
    for (size_t i = 0; i < m_systems.size(); ++i) m_systems[i]->BeginFrame(m_time.unscaledDeltaTime());
    m_mixer->Update(m_time.unscaledDeltaTime());

    m_assets->Update(kPictureUploadBudgetMs);

    m_fixedAccumulator = std::min(m_fixedAccumulator + m_time.deltaTime(),
                                  double(kMaxFixedStepsPerFrame) * m_time.fixedDeltaTime());
    while (m_fixedAccumulator + 1e-9 >= m_time.fixedDeltaTime()) {
        m_fixedAccumulator -= m_time.fixedDeltaTime();
        for (size_t i = 0; i < m_systems.size(); ++i) m_systems[i]->FixedStep(m_time.fixedDeltaTime());
    }

    RunStarts();
    for (size_t i = 0, n = m_components.size(); i < n; ++i)
        if (Component* c = m_components[i]; c && c->m_started && c->isActiveAndEnabled()) c->Update();
    m_routines.Tick({m_time.time(), m_time.realtimeSinceStartup(), m_time.frameCount()});
    m_invokes.Tick(m_time.time());
    for (size_t i = 0, n = m_components.size(); i < n; ++i)
        if (Component* c = m_components[i]; c && c->m_started && c->isActiveAndEnabled()) c->LateUpdate();

    bool activated = false;
    std::unique_ptr<Scene> retired = m_scenes.Step(activated, HoldActivationForPictures());
    if (activated) {
        RetireScene(std::move(retired));
        std::vector<Transform*> roots = m_scenes.activeScene()->rootTransforms();
        for (Transform* root : roots) AwakenTree(root->gameObject());
    }
    ProcessDestroyQueue();
    std::erase(m_components, nullptr);

    // A frame nobody sees gets no draw list; its interface is still laid out, for the touches of the next.
    // Nor does a window draw the frame a scene came to life in: nothing of it has started yet (popups
    // not yet hidden, the fader not yet in front of its camera), so the last frame stays on screen.
    const bool unstarted = activated && m_display->mode() == GraphicsMode::Window;
    if (m_rasterize && m_display->mode() != GraphicsMode::Null && !m_windowHidden && !unstarted) {
        BuildFrame(&m_drawList, true);
        m_assets->RequestDrawnBy(m_drawList);  // drawn in a frame or two; until then they are left out
        RenderDrawList();
    } else {
        BuildFrame(nullptr, true);
    }
    m_lastFrameWorkMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - now).count();
    m_frameTimes.Record(m_lastFrameWorkMs);
}

bool Engine::HoldActivationForPictures() {
    if (!m_scenes.isBuilt() || m_assets->pendingCount() == 0) return false;
    // A scene comes to life with the pictures asked for so far. A fixed-step run waits for them inside
    // the frame, so it activates on the same frame on any machine; a real-time one holds the activation
    // for a frame or two (the fader keeps the screen dark meanwhile).
    if (!m_options.fixedDeltaTime) return true;
    m_assets->FinishRequested();
    return false;
}

const DrawList& Engine::DrawFrame() {
    BuildFrame(&m_drawList, false);
    return m_drawList;
}

void Engine::RasterizeFrame() {
    if (m_display->mode() == GraphicsMode::Null) return;
    // A frame that is read back shows every label and picture it draws, so the output does not depend
    // on timing: it is drawn without the text budget, and waits for its pictures.
    m_ui.SetTextBudget(false);
    DrawFrame();
    m_ui.SetTextBudget(true);
    m_assets->RequestDrawnBy(m_drawList);
    m_assets->FinishRequested();
    RenderDrawList();
}

void Engine::RenderDrawList() {
    Camera* cam = mainCamera();
    m_display->Render(m_drawList, cam ? cam->backgroundColor : Color::Black());
    m_display->Present();
}

void Engine::BuildFrame(DrawList* list, bool collectTouchTargets) {
    if (list) {
        list->Clear();
        list->SetFrameSize(float(m_display->width()), float(m_display->height()));
    }
    m_drawItems.clear();
    if (collectTouchTargets) m_ui.BeginFrame();
    Camera* cam = mainCamera();
    uint32_t seq = 0;
    if (cam && list)
        for (WorldRenderer* r : m_renderers)
            if (r->isActiveAndEnabled())
                m_drawItems.push_back({r->sortingOrder, 0, -r->transform().position().z, seq++, r});
    for (Canvas* c : m_canvases)
        if (c->isActiveAndEnabled()) m_drawItems.push_back({c->sortingOrder, 1, 0, seq++, c});
    std::sort(m_drawItems.begin(), m_drawItems.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.order != b.order) return a.order < b.order;
        if (a.kind != b.kind) return a.kind < b.kind;
        if (a.depth != b.depth) return a.depth < b.depth;
        return a.sequence < b.sequence;
    });
    WorldView view;
    view.screenWidth = float(m_display->width());
    view.screenHeight = float(m_display->height());
    if (cam) {
        view.center = cam->transform().position().xy();
        view.pixelsPerUnit = view.screenHeight / (2.0f * cam->orthographicSize);
    }
    for (const DrawItem& item : m_drawItems) {
        if (item.kind == 0) {
            WorldDrawContext context(*list, view);  // world renderers are collected only when drawing
            static_cast<WorldRenderer*>(item.component)->Draw(context);
        } else
            m_ui.BuildCanvas(*static_cast<Canvas*>(item.component), view.screenWidth, view.screenHeight, list,
                             collectTouchTargets);
    }
    if (collectTouchTargets) m_ui.EndFrame();
}

}  // namespace engine
