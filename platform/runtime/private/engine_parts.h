#pragma once
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/mixer.h"
#include "platform/core/background_job.h"
#include "platform/core/random.h"
#include "platform/core/resources.h"
#include "platform/core/time.h"
#include "platform/device/browser.h"
#include "platform/device/clipboard.h"
#include "platform/device/device_calendar.h"
#include "platform/input/input.h"
#include "platform/native/alert_dialog.h"
#include "platform/native/share_plugin.h"
#include "platform/net/web_client.h"
#include "platform/physics/physics_world.h"
#include "platform/render/assets.h"
#include "platform/render/draw_list.h"
#include "platform/render/font_library.h"
#include "platform/render/display.h"
#include "platform/runtime/engine_options.h"
#include "platform/runtime/frame_times.h"
#include "platform/runtime/owner_context.h"
#include "platform/runtime/private/frame_composer.h"
#include "platform/runtime/private/window_events.h"
#include "platform/scene/world.h"
#include "platform/services/services.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/ui_system.h"

namespace engine {

class Engine;

/// Makes an engine Engine::Current() and its generator the shared random one, for as long as it lives.
class CurrentEngine {
public:
    CurrentEngine(Engine& engine, Random& random);
    ~CurrentEngine();
    CurrentEngine(const CurrentEngine&) = delete;
    CurrentEngine& operator=(const CurrentEngine&) = delete;
};

/// Everything an engine owns, made when it starts. Each part uses only the parts declared above it, so
/// the members' reverse order takes the engine down; only the services and the alert dialogs, which draw
/// into the world declared below them, are made after it (see there).
struct EngineParts {
    EngineParts(Engine& engine, const EngineOptions& options);

    BackgroundJob libraries;  // the fonts' and pictures' libraries, loaded after the first frame
    EngineOptions options;
    DataFolder dataFolder;  // let go of last but one, after everything that writes there
    Time time;
    Random random;
    CurrentEngine current;
    Input input;
    Resources resources;
    DeviceCalendar calendar;
    std::unique_ptr<Display> display;  // a null one until Open
    std::unique_ptr<Assets> assets;    // made anew on the display Open opens
    FontLibrary fonts;
    Mixer mixer;
    UISystem ui;
    PhysicsWorld physics;
    WebClient net;
    std::unique_ptr<Browser> browser;
    std::unique_ptr<Clipboard> clipboard;
    SharePlugin sharePlugin;
    std::unique_ptr<SettingsStore> settings;  // none on a data folder in use
    std::unique_ptr<WindowSession> window;    // a window's, from Open
    FrameComposer composer;
    DrawList drawList;
    std::string openFailure;

    // The systems in the order of the frame: the engine's (the services, the HTTP client, the alert
    // dialogs, the browser, the physics), then the caller's.
    std::vector<EngineSystem*> systems;
    int targetFrameRate = 60;
    double fixedAccumulator = 0;
    bool applicationPaused = false;
    bool windowHidden = false;
    bool quitRequested = false;
    bool rasterize = true;
    bool skipDraw = false;  // the next frame only
    bool firstFrame = true;
    bool startedAfterFirstFrame = false;  // the sound output, the gamepads and the libraries
    std::chrono::steady_clock::time_point lastFrame;
    double lastFrameWorkMs = 0;
    FrameTimes frameTimes;

    // The services and the alert dialogs put their views into the world's persistent scene, and the
    // scenes' objects hold the services' ads and callbacks: both are made once the world is, and go after
    // it.
    std::unique_ptr<Services> services;
    std::unique_ptr<AlertDialogs> alerts;
    std::unique_ptr<OwnerContext> ownerContext;  // set by the program; goes after the scenes
    World world;  // last: its objects go first, while everything they use still exists
};

}  // namespace engine
