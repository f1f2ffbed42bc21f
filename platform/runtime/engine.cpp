#include "platform/runtime/engine.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "platform/core/log.h"
#include "platform/core/shared_random.h"
#include "platform/net/internal/http_transport.h"
#include "platform/render/camera.h"
#include "platform/render/internal/null_display.h"
#include "platform/render/internal/open_display.h"
#include "platform/render/internal/ttf_library.h"
#include "platform/runtime/back_ends.h"
#include "platform/runtime/private/engine_parts.h"
#include "platform/storage/internal/image_library.h"
#include "platform/storage/save_failure.h"

namespace engine {

namespace {
// Each thread's own: engines on two threads (two replay checks at once) never see each other.
thread_local Engine* g_current = nullptr;
constexpr int kMaxFixedStepsPerFrame = 8;
// Turning drawn pictures into textures takes at most about this much of a frame.
constexpr double kPictureUploadBudgetMs = 3;
constexpr const char* kSettingsFile = "settings.json";

/// Whether a built scene's activation waits for pictures still being drawn.
bool HoldActivationForPictures(EngineParts& p) {
    if (!p.world.scenes().isBuilt() || p.assets->pendingCount() == 0) return false;
    // A scene comes to life with the pictures asked for so far. A fixed-step run waits for them inside
    // the frame, so it activates on the same frame on any machine; a real-time one holds the activation
    // for a frame or two (the fader keeps the screen dark meanwhile).
    if (!p.options.fixedDeltaTime) return true;
    p.assets->FinishRequested();
    return false;
}

/// What the first frame does not need starts once it is on screen, before the second frame: the frame
/// pacer lets that one follow at once, so no frame is late for it.
void StartAfterFirstFrame(EngineParts& p) {
    p.startedAfterFirstFrame = true;
    // A launch that cannot go on has no sound to play.
    p.mixer.OpenDevice(MakeAudioDevice(p.options.audioDevice && !p.dataFolder.inUse()));
    if (p.window) p.window->StartGamepads();
    // The fonts' and pictures' libraries load on a thread of their own, well before the first text (the
    // home screen's) or picture needs them. Not sooner, nor before the sound output and the gamepads: a
    // dlopen holds the loader's lock, which opening the window, the sound output and the gamepads takes.
    if (TtfLibrary::state() == LibraryState::Unloaded || ImageLibrary::state() == LibraryState::Unloaded)
        p.libraries = BackgroundJob([](const std::atomic<bool>&) {
            TtfLibrary::Load();
            ImageLibrary::Load();
        });
}

void RenderDrawList(EngineParts& p) {
    Camera* cam = p.composer.mainCamera();
    p.display->Render(p.drawList, cam ? cam->backgroundColor : Color::Black());
    p.display->Present();
}

}  // namespace

CurrentEngine::CurrentEngine(Engine& engine, Random& random) {
    assert(!g_current && "one engine at a time on a thread");
    g_current = &engine;
    SetSharedRandom(&random);
}

CurrentEngine::~CurrentEngine() {
    SetSharedRandom(nullptr);
    g_current = nullptr;
}

EngineParts::EngineParts(Engine& engine, const EngineOptions& given)
    : options(given),
      dataFolder(given.dataFolder),
      current(engine, random),
      display(std::make_unique<NullDisplay>(given.screenWidth, given.screenHeight)),
      assets(std::make_unique<Assets>(*display)),
      mixer(MixerOptions{}),  // its output opens after the first frame
      net(given.net, MakeHttpTransport(given.net)),
      browser(MakeBrowser(given.graphics)),
      clipboard(MakeClipboard(given.graphics)),
      composer(ui, *display),
      world(time, &engine) {
    if (given.seed) random.Seed(*given.seed);
    // Another copy's settings are not ours to read, nor to set aside.
    if (!dataFolder.inUse()) settings = std::make_unique<SettingsStore>(dataFolder.path() / kSettingsFile);
    world.Watch(composer);
    world.Provide(random);
    world.Provide(*display);
    world.Provide(fonts);
    world.Provide(mixer);
    world.Provide(ui);
    world.Provide(physics);
    services = std::make_unique<Services>(ServiceContext{world, input, dataFolder.path()});
    alerts = std::make_unique<AlertDialogs>(world, fonts, input);
    systems = {services.get(), &net, alerts.get(), browser.get(), &physics};
}

Engine& Engine::Current() {
    assert(g_current && "no engine is running");
    return *g_current;
}

Engine* Engine::TryCurrent() {
    return g_current;
}

Engine::Engine(const EngineOptions& options) : m_parts(new EngineParts(*this, options)) {}

Engine::~Engine() {
    delete m_parts;
}

bool Engine::Open() {
    EngineParts& p = *m_parts;
    std::unique_ptr<Display> display = OpenDisplay(p.options.graphics, p.options.screenWidth,
                                                   p.options.screenHeight, p.options.title, p.openFailure);
    if (!display) return false;
    // The assets made with the engine hold nothing yet; they are made anew on the display opened.
    p.assets = std::make_unique<Assets>(*display);
    p.display = std::move(display);
    p.composer.SetDisplay(*p.display);
    p.world.Provide(*p.display);
    if (p.display->mode() == GraphicsMode::Window)
        p.window = std::make_unique<WindowSession>(*p.display, p.dataFolder.path());
    return true;
}

const char* Engine::openFailure() const {
    return m_parts->openFailure.c_str();
}

Time& Engine::time() {
    return m_parts->time;
}
Random& Engine::random() {
    return m_parts->random;
}
Input& Engine::input() {
    return m_parts->input;
}
World& Engine::world() {
    return m_parts->world;
}
SceneManager& Engine::scenes() {
    return m_parts->world.scenes();
}
RoutineScheduler& Engine::routines() {
    return m_parts->world.routines();
}
InvokeScheduler& Engine::invokes() {
    return m_parts->world.invokes();
}
const EngineOptions& Engine::options() const {
    return m_parts->options;
}

void Engine::WaitForWindowEvent(double seconds) {
    engine::WaitForWindowEvent(seconds);
}

Display& Engine::graphics() {
    return *m_parts->display;
}
Assets& Engine::assets() {
    return *m_parts->assets;
}
UISystem& Engine::ui() {
    return m_parts->ui;
}
FontLibrary& Engine::fonts() {
    return m_parts->fonts;
}
PhysicsWorld& Engine::physics() {
    return m_parts->physics;
}
Resources& Engine::resources() {
    return m_parts->resources;
}
Mixer& Engine::audio() {
    return m_parts->mixer;
}
AlertDialogs& Engine::alerts() {
    return *m_parts->alerts;
}
SharePlugin& Engine::sharePlugin() {
    return m_parts->sharePlugin;
}
const DataFolder& Engine::dataFolder() const {
    return m_parts->dataFolder;
}
SettingsStore& Engine::settings() {
    assert(m_parts->settings && "the data folder is another copy's");
    return *m_parts->settings;
}
Services& Engine::services() {
    return *m_parts->services;
}
WebClient& Engine::net() {
    return m_parts->net;
}
Browser& Engine::browser() {
    return *m_parts->browser;
}
Clipboard& Engine::clipboard() {
    return *m_parts->clipboard;
}
DeviceCalendar& Engine::calendar() {
    return m_parts->calendar;
}

SaveFailure Engine::saveFailure() const {
    const EngineParts& p = *m_parts;
    for (SaveFailure failure :
         {p.settings ? p.settings->saveFailure() : SaveFailure::None, p.services->saveFailure(),
          p.window ? p.window->saveFailure() : SaveFailure::None})
        if (failure != SaveFailure::None) return failure;
    return SaveFailure::None;
}

OwnerContext* Engine::ownerContext() const {
    return m_parts->ownerContext.get();
}
void Engine::SetOwnerContext(OwnerContext* context) {
    m_parts->ownerContext.reset(context);
}

void Engine::AddSystem(EngineSystem& system) {
    m_parts->systems.push_back(&system);
}

void Engine::RemoveSystem(EngineSystem& system) {
    std::erase(m_parts->systems, &system);
}

void* Engine::FindObject(void* (*cast)(Component&)) const {
    return m_parts->world.FindObject(cast);
}

Camera* Engine::mainCamera() const {
    return m_parts->composer.mainCamera();
}

void Engine::SetResolution(int width, int height) {
    m_parts->display->SetResolution(width, height);
}
void Engine::SetTargetFrameRate(int fps) {
    m_parts->targetFrameRate = fps;
}
int Engine::targetFrameRate() const {
    return m_parts->targetFrameRate;
}
int Engine::screenWidth() const {
    return m_parts->display->screenWidth();
}
int Engine::screenHeight() const {
    return m_parts->display->screenHeight();
}

void Engine::SetApplicationPaused(bool paused) {
    if (paused == m_parts->applicationPaused) return;
    m_parts->applicationPaused = paused;
    m_parts->world.SendApplicationPause(paused);
}
bool Engine::isApplicationPaused() const {
    return m_parts->applicationPaused;
}
bool Engine::isWindowHidden() const {
    return m_parts->windowHidden;
}
void Engine::Quit() {
    m_parts->quitRequested = true;
}
bool Engine::quitRequested() const {
    return m_parts->quitRequested;
}

void Engine::NotifyQuit() {
    EngineParts& p = *m_parts;
    p.world.SendApplicationQuit();
    // What the game saved, on its way to disk in the background, is there before the process ends.
    if (p.settings) p.settings->Flush();
    p.services->Flush();
}

int64_t Engine::frameCount() const {
    return m_parts->time.frameCount();
}
double Engine::lastFrameWorkMs() const {
    return m_parts->lastFrameWorkMs;
}
const FrameTimes& Engine::frameTimes() const {
    return m_parts->frameTimes;
}
void Engine::SetRasterize(bool on) {
    m_parts->rasterize = on;
}

void Engine::RunFrame() {
    EngineParts& p = *m_parts;
    if (p.time.frameCount() == 1 && !p.startedAfterFirstFrame) StartAfterFirstFrame(p);
    auto now = std::chrono::steady_clock::now();
    double real = p.options.fixedDeltaTime ? *p.options.fixedDeltaTime
                  : p.firstFrame           ? 0.0
                                           : std::chrono::duration<double>(now - p.lastFrame).count();
    p.firstFrame = false;
    p.lastFrame = now;
    p.time.BeginFrame(real);

    if (p.display->mode() == GraphicsMode::Window)
        PumpWindowEvents(*this, p.input, *p.display, p.windowHidden);
    p.input.BeginFrame();
    p.ui.ProcessInput(p.input);
    for (size_t i = 0; i < p.systems.size(); ++i) p.systems[i]->BeginFrame(p.time.unscaledDeltaTime());
    p.mixer.Update(p.time.unscaledDeltaTime());

    p.assets->Update(kPictureUploadBudgetMs);

    p.fixedAccumulator = std::min(p.fixedAccumulator + p.time.deltaTime(),
                                  double(kMaxFixedStepsPerFrame) * p.time.fixedDeltaTime());
    while (p.fixedAccumulator + 1e-9 >= p.time.fixedDeltaTime()) {
        p.fixedAccumulator -= p.time.fixedDeltaTime();
        for (size_t i = 0; i < p.systems.size(); ++i) p.systems[i]->FixedStep(p.time.fixedDeltaTime());
    }

    p.world.UpdateComponents();
    const bool activated = p.world.StepSceneLoad(HoldActivationForPictures(p));
    p.world.EndFrame();

    // A frame nobody sees gets no draw list; its interface is still laid out, for the touches of the next.
    // Nor does a window draw the frame a scene came to life in: nothing of it has started yet (popups
    // not yet hidden, the fader not yet in front of its camera), so the last frame stays on screen.
    const bool unstarted = activated && p.display->mode() == GraphicsMode::Window;
    const bool skipped = std::exchange(p.skipDraw, false);
    if (p.rasterize && p.display->mode() != GraphicsMode::Null && !p.windowHidden && !unstarted && !skipped) {
        p.composer.Build(&p.drawList, true);
        p.assets->RequestDrawnBy(p.drawList);  // drawn in a frame or two; until then they are left out
        RenderDrawList(p);
    } else {
        p.composer.Build(nullptr, true);
    }
    p.lastFrameWorkMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - now).count();
    p.frameTimes.Record(p.lastFrameWorkMs);
}

void Engine::SkipDrawingNextFrame() {
    m_parts->skipDraw = true;
}

void Engine::SetFixedDeltaTime(double seconds) {
    assert(m_parts->options.fixedDeltaTime && seconds > 0 && "an engine of a fixed step");
    m_parts->options.fixedDeltaTime = seconds;
}

double Engine::fixedStepCarry() const {
    return m_parts->fixedAccumulator;
}

void Engine::SetFixedStepCarry(double seconds) {
    m_parts->fixedAccumulator = seconds;
}

const DrawList& Engine::DrawFrame() {
    m_parts->composer.Build(&m_parts->drawList, false);
    return m_parts->drawList;
}

void Engine::RasterizeFrame() {
    EngineParts& p = *m_parts;
    if (p.display->mode() == GraphicsMode::Null) return;
    // A frame that is read back shows every label and picture it draws, so the output does not depend
    // on timing: it is drawn without the text budget, and waits for its pictures.
    p.ui.SetTextBudget(false);
    DrawFrame();
    p.ui.SetTextBudget(true);
    p.assets->RequestDrawnBy(p.drawList);
    p.assets->FinishRequested();
    RenderDrawList(p);
}

}  // namespace engine
