#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/mixer.h"
#include "platform/core/random.h"
#include "platform/core/resources.h"
#include "platform/core/time.h"
#include "platform/device/device_calendar.h"
#include "platform/input/input.h"
#include "platform/render/assets.h"
#include "platform/render/display.h"
#include "platform/render/draw_list.h"
#include "platform/render/font_library.h"
#include "platform/routine/invoke_scheduler.h"
#include "platform/routine/routine_scheduler.h"
#include "platform/runtime/engine_options.h"
#include "platform/runtime/engine_system.h"
#include "platform/runtime/frame_times.h"
#include "platform/runtime/owner_context.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/save_failure.h"
#include "platform/storage/save_failure.h"
#include "platform/ui/ui_system.h"

namespace engine {

class AlertDialogs;
class Browser;
class Camera;
class Canvas;
class Clipboard;
class PhysicsWorld;
class SharePlugin;
class Services;
class SettingsStore;
class WebClient;
class WindowStateFile;
class WorldRenderer;

/// A template builds a fresh object tree in a scene and returns its root.
using Template = std::function<GameObject&(Scene&)>;

/// Owns all engine state and runs the frame. One engine exists at a time; the game's static
/// `Instance` look-ups reach it through Current().
class Engine {
public:
    explicit Engine(const EngineOptions& options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static Engine* TryCurrent();

    /// Opens the display the options ask for (OpenDisplay), with the assets on it; false with a reason
    /// when it cannot.
    bool Open(std::string& error);

    Time& time() { return m_time; }
    Random& random() { return m_random; }
    Input& input() { return m_input; }
    SceneManager& scenes() { return m_scenes; }
    RoutineScheduler& routines() { return m_routines; }
    InvokeScheduler& invokes() { return m_invokes; }
    /// The display frames go to; one that draws nothing until the engine opens.
    Display& graphics() { return *m_display; }
    Assets& assets() { return *m_assets; }
    UISystem& ui() { return m_ui; }
    /// Fonts open on first use: a run that draws no text never loads them.
    FontLibrary& fonts();
    /// The 2D physics world opens on first use (the first body or collider) and steps with the fixed steps.
    PhysicsWorld& physics();
    Resources& resources() { return m_resources; }
    Mixer& audio() { return *m_mixer; }
    /// The system's alert dialogs, above every scene.
    AlertDialogs& alerts();
    /// The stand-in for the phone's share plugin, made on first use.
    SharePlugin& sharePlugin();
    /// The data folder, with the links of the path it was given resolved.
    const std::filesystem::path& dataFolder() const { return m_dataFolder; }
    /// Another copy of the game holds the data folder. Nothing in it has been touched, and nothing must
    /// be: the owner says so and ends the launch. Otherwise this engine holds the folder (or no lock can
    /// be had there) for its whole life.
    bool dataFolderInUse() const { return m_dataFolderLock.state() == DataFolderLock::State::InUse; }
    /// The stored-settings store, a file in the data folder, opened on first use. It saves in the
    /// background; the engine's quit path and destructor wait for its last save.
    SettingsStore& settings();
    /// Why a file the engine keeps in the data folder is not being saved (the settings, the game
    /// services' records, the analytics log, the window's size): None while every save so far has reached
    /// its file, else the cause of the first failing file's latest failure, or of a file that could not be
    /// read and so is never written. Only reads counters: cheap enough for every frame.
    SaveFailure saveFailure() const;
    /// The ad network, game services and analytics, each made on first use.
    Services& services();
    /// The HTTP client, made on first use and pumped at the start of every frame.
    WebClient& net();
    /// Opens web pages; a run without a window only records the addresses (back_ends.h). Made on first use.
    Browser& browser();
    /// The system clipboard for plain text; a run without a window only records what was copied.
    Clipboard& clipboard();
    /// Today's date on the device, or the day set as its override.
    DeviceCalendar& calendar() { return m_calendar; }
    /// The context of the program running the engine, or null until it sets one.
    OwnerContext* ownerContext() const { return m_ownerContext.get(); }
    void SetOwnerContext(std::unique_ptr<OwnerContext> context) { m_ownerContext = std::move(context); }
    void AddSystem(EngineSystem* system) { m_systems.push_back(system); }
    void RemoveSystem(EngineSystem* system);

    /// Loads a scene at once (the first scene); its objects come to life now.
    void LoadSceneNow(const std::string& name);
    /// Builds a template's tree under `parent` (or as a root of the active scene) and brings it to life.
    GameObject& Instantiate(const Template& objectTemplate, Transform* parent = nullptr);
    /// Removes the object and its children at the end of the frame.
    void Destroy(GameObject& object);
    /// Moves the object's root to the persistent scene, which no scene change unloads.
    void DontDestroyOnLoad(GameObject& object);
    bool isBuilding() const { return m_building > 0; }

    template <class T>
    T* FindObjectOfType() const {
        for (Component* c : m_components)
            if (c && !c->m_destroyed && c->gameObject().activeInHierarchy())
                if (auto* t = dynamic_cast<T*>(c)) return t;
        return nullptr;
    }
    template <class T>
    void FindObjectsOfType(std::vector<T*>& out) const {
        for (Component* c : m_components)
            if (c && !c->m_destroyed && c->gameObject().activeInHierarchy())
                if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    }
    Camera* mainCamera() const;

    /// The rendering resolution and frame rate the game asked for.
    void SetResolution(int width, int height) { m_display->SetResolution(width, height); }
    void SetTargetFrameRate(int fps) { m_targetFrameRate = fps; }
    int targetFrameRate() const { return m_targetFrameRate; }
    int screenWidth() const { return m_display->screenWidth(); }
    int screenHeight() const { return m_display->screenHeight(); }

    /// Sends OnApplicationPause to every active component (window focus, minimise, tests).
    void SetApplicationPaused(bool paused);
    bool isApplicationPaused() const { return m_applicationPaused; }
    /// A hidden or minimised window draws nothing and sleeps until an event comes.
    bool isWindowHidden() const { return m_windowHidden; }
    void Quit() { m_quitRequested = true; }
    bool quitRequested() const { return m_quitRequested; }
    /// Sends OnApplicationQuit, then waits for the saves still being written; the owner calls it once
    /// before tearing the engine down.
    void NotifyQuit();

    /// Runs one whole frame, and returns without waiting for the next: pacing the frames is the main
    /// loop's (main_loop.h).
    void RunFrame();
    const EngineOptions& options() const { return m_options; }
    /// When the last frame began.
    std::chrono::steady_clock::time_point frameStart() const { return m_lastFrame; }
    /// Sleeps until the window system has an event or `seconds` have passed.
    void WaitForWindowEvent(double seconds);
    /// Whether the HTTP client has been made.
    bool netOpen() const { return m_net != nullptr; }
    int64_t frameCount() const { return m_time.frameCount(); }
    /// Milliseconds of work of the last frame: everything it did before waiting for the next one.
    double lastFrameWorkMs() const { return m_lastFrameWorkMs; }
    /// The work times of every frame so far.
    const FrameTimes& frameTimes() const { return m_frameTimes; }
    /// When false, frames are neither drawn nor rasterised (headless runs, benchmarks); the interface is
    /// still laid out every frame, so touches find their buttons. The null display never draws.
    void SetRasterize(bool on) { m_rasterize = on; }
    /// Draws the scene as it stands into the draw list and returns it, leaving touch targets alone.
    const DrawList& DrawFrame();
    /// Draws the scene as it stands and rasterises it now with every label and picture it shows, however
    /// long they take (a screenshot of a headless run).
    void RasterizeFrame();

private:
    friend class GameObject;
    friend class Component;
    void AwakenComponent(Component& c);
    void ActivateComponent(Component& c);
    void DeactivateComponent(Component& c);
    void DisableComponent(Component& c);
    void AwakenTree(GameObject& root);
    void Register(Component& c);
    void DestroyNow(GameObject& object);
    void ForgetComponent(Component& c);
    void RetireScene(std::unique_ptr<Scene> scene);
    void RunStarts();
    void ProcessDestroyQueue();
    /// Lays out the interface and, given a list, draws the scene into it; with collectTouchTargets the
    /// interface's touch targets become the ones of the next frame's hit tests.
    void BuildFrame(DrawList* list, bool collectTouchTargets);
    void RenderDrawList();
    /// Whether a built scene's activation waits for pictures still being drawn.
    bool HoldActivationForPictures();
    void PumpWindowEvents();
    void OpenWindowExtras();
    void CloseWindowExtras();

    EngineOptions m_options;
    Time m_time;
    Random m_random;
    Input m_input;
    RoutineScheduler m_routines;
    InvokeScheduler m_invokes;
    std::unique_ptr<Display> m_display;
    std::unique_ptr<Assets> m_assets;
    UISystem m_ui;
    SceneManager m_scenes;
    std::unique_ptr<FontLibrary> m_fonts;
    std::unique_ptr<Mixer> m_mixer;
    std::unique_ptr<AlertDialogs> m_alerts;
    std::unique_ptr<SharePlugin> m_sharePlugin;
    std::unique_ptr<PhysicsWorld> m_physics;
    Resources m_resources;
    std::filesystem::path m_dataFolder;
    DataFolderLock m_dataFolderLock;  // before everything that writes there: let go of last
    std::unique_ptr<SettingsStore> m_settings;
    std::unique_ptr<WindowStateFile> m_windowStateFile;  // a window's only
    std::vector<EngineSystem*> m_systems;
    std::unique_ptr<Services> m_services;
    std::unique_ptr<WebClient> m_net;
    std::unique_ptr<Browser> m_browser;
    std::unique_ptr<Clipboard> m_clipboard;
    DeviceCalendar m_calendar;
    std::unique_ptr<OwnerContext> m_ownerContext;

    std::vector<Component*> m_components;  // live components, in creation order
    std::vector<Component*> m_pendingStart;
    std::vector<WorldRenderer*> m_renderers;
    std::vector<Canvas*> m_canvases;
    std::vector<Camera*> m_cameras;
    std::vector<GameObject*> m_destroyQueue;
    struct DrawItem {
        int order;
        int kind;  // 0 world, 1 canvas
        float depth;
        uint32_t sequence;
        Component* component;
    };
    std::vector<DrawItem> m_drawItems;
    DrawList m_drawList;

    int m_building = 0;
    int m_targetFrameRate = 60;
    double m_fixedAccumulator = 0;
    bool m_applicationPaused = false;
    bool m_windowHidden = false;
    bool m_quitRequested = false;
    bool m_rasterize = true;
    std::chrono::steady_clock::time_point m_lastFrame;
    double m_lastFrameWorkMs = 0;
    FrameTimes m_frameTimes;
    bool m_firstFrame = true;
};

}  // namespace engine
