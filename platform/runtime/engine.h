#pragma once
#include <cstdint>

namespace engine {

class AlertDialogs;
class Assets;
class Browser;
class Camera;
class Clipboard;
class Component;
class DataFolder;
class DeviceCalendar;
class Display;
class DrawList;
class EngineSystem;
class FontLibrary;
class FrameTimes;
class GameObject;
class Input;
class InvokeScheduler;
class Mixer;
class OwnerContext;
class PhysicsWorld;
class Random;
class Resources;
class RoutineScheduler;
class SceneManager;
class Services;
class SettingsStore;
class SharePlugin;
class Time;
class UISystem;
class WebClient;
class World;
struct EngineOptions;
struct EngineParts;
enum class SaveFailure : uint8_t;

/// The engine's front door: it makes every subsystem when it starts, in a fixed order, and runs the
/// frame. Include the header of a subsystem to use it. One engine exists at a time on a thread, and is
/// that thread's alone (two threads may each run one); the game's static `Instance` look-ups reach it
/// through Current().
class Engine {
public:
    explicit Engine(const EngineOptions& options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The calling thread's engine.
    static Engine& Current();
    static Engine* TryCurrent();

    /// Opens the display the options ask for (OpenDisplay), with the assets on it; false when it cannot,
    /// openFailure() saying why.
    bool Open();
    const char* openFailure() const;

    Time& time();
    Random& random();
    Input& input();
    /// The objects of the loaded scenes and the lives of their components.
    World& world();
    SceneManager& scenes();
    RoutineScheduler& routines();
    InvokeScheduler& invokes();
    /// The display frames go to; one that draws nothing until the engine opens.
    Display& graphics();
    Assets& assets();
    UISystem& ui();
    /// The fonts' files are opened on first use: a run that draws no text never loads them.
    FontLibrary& fonts();
    /// Steps with the fixed steps.
    PhysicsWorld& physics();
    Resources& resources();
    Mixer& audio();
    /// The system's alert dialogs, above every scene.
    AlertDialogs& alerts();
    /// The stand-in for the phone's share plugin.
    SharePlugin& sharePlugin();
    /// The data folder, with the links of the path it was given resolved, held for the engine's life.
    const DataFolder& dataFolder() const;
    /// The stored-settings store, a file in the data folder. It saves in the background; the engine's quit
    /// path and its end wait for its last save. A launch on a data folder in use has none.
    SettingsStore& settings();
    /// Why a file the engine keeps in the data folder is not being saved (the settings, the game
    /// services' records, the analytics log, the window's size): None while every save so far has reached
    /// its file, else the cause of the first failing file's latest failure, or of a file that could not be
    /// read and so is never written. Only reads counters: cheap enough for every frame.
    SaveFailure saveFailure() const;
    /// The ad network, game services and analytics; each of these is made on first use.
    Services& services();
    /// The HTTP client, pumped at the start of every frame.
    WebClient& net();
    /// Opens web pages; a run without a window only records the addresses (back_ends.h).
    Browser& browser();
    /// The system clipboard for plain text; a run without a window only records what was copied.
    Clipboard& clipboard();
    /// Today's date on the device, or the day set as its override.
    DeviceCalendar& calendar();
    /// A system of the caller's own (a service made apart from the engine's, in a test) takes part in
    /// the frames after the engine's own, until it is removed.
    /// The context of the program running the engine, or null until it sets one.
    OwnerContext* ownerContext() const;
    /// The engine owns the context from now on, and deletes it after the scenes at its end.
    void SetOwnerContext(OwnerContext* context);
    void AddSystem(EngineSystem& system);
    void RemoveSystem(EngineSystem& system);

    /// The first component of type T, in creation order, that is alive on an active object.
    template <class T>
    T* FindObjectOfType() const {
        return static_cast<T*>(FindObject([](Component& c) -> void* { return dynamic_cast<T*>(&c); }));
    }
    Camera* mainCamera() const;

    /// The rendering resolution and frame rate the game asked for.
    void SetResolution(int width, int height);
    void SetTargetFrameRate(int fps);
    int targetFrameRate() const;
    int screenWidth() const;
    int screenHeight() const;

    /// Sends OnApplicationPause to every active component (window focus, minimise, tests).
    void SetApplicationPaused(bool paused);
    bool isApplicationPaused() const;
    /// A hidden or minimised window draws nothing and sleeps until an event comes.
    bool isWindowHidden() const;
    void Quit();
    bool quitRequested() const;
    /// Sends OnApplicationQuit, then waits for the saves still being written; the owner calls it once
    /// before tearing the engine down.
    void NotifyQuit();

    /// Runs one whole frame, and returns without waiting for the next: pacing the frames is the main
    /// loop's (main_loop.h).
    void RunFrame();
    /// The next frame is run but not drawn: the main loop is catching up with the wall clock.
    void SkipDrawingNextFrame();
    /// Changes the step of an engine made with a fixed one (a replay's own step) from the next frame on.
    void SetFixedDeltaTime(double seconds);
    /// Game time the fixed steps have not taken yet, which the next frame's time adds to; where a
    /// replay's run began, it is part of the run's start.
    double fixedStepCarry() const;
    void SetFixedStepCarry(double seconds);
    const EngineOptions& options() const;
    /// Sleeps until the window system has an event or `seconds` have passed.
    void WaitForWindowEvent(double seconds);
    int64_t frameCount() const;
    /// Milliseconds of work of the last frame: everything it did before waiting for the next one.
    double lastFrameWorkMs() const;
    /// The work times of every frame so far.
    const FrameTimes& frameTimes() const;
    /// When false, frames are neither drawn nor rasterised (headless runs, benchmarks); the interface is
    /// still laid out every frame, so touches find their buttons. The null display never draws.
    void SetRasterize(bool on);
    /// Draws the scene as it stands into the draw list and returns it, leaving touch targets alone.
    const DrawList& DrawFrame();
    /// Draws the scene as it stands and rasterises it now with every label and picture it shows, however
    /// long they take (a screenshot of a headless run).
    void RasterizeFrame();

private:
    void* FindObject(void* (*cast)(Component&)) const;

    EngineParts* m_parts;  // owned (runtime/private/engine_parts.h)
};

}  // namespace engine
