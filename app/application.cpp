#include "app/application.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <nlohmann/json.hpp>

#include "app/autoplay_bot.h"
#include "app/autoplay_session.h"
#include "app/data_folder_notice.h"
#include "app/frame_log.h"
#include "app/output_file_check.h"
#include "app/quoted_text.h"
#include "app/run_recorder.h"
#include "base/alert_manager.h"
#include "base/game_context.h"
#include "base/encrypt_prefs.h"
#include "base/game_manager.h"
#include "base/safe_int.h"
#include "base/services/online_leaderboard.h"
#include "platform/core/log.h"
#include "platform/device/browser.h"
#include "platform/device/device_calendar.h"
#include "platform/device/local_date.h"
#include "platform/device/system_language.h"
#include "platform/net/web_client.h"
#include "platform/render/display.h"
#include "platform/runtime/back_ends.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/engine_options.h"
#include "platform/runtime/frame_times.h"
#include "platform/runtime/stop_signal.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/world.h"
#include "platform/services/game_services.h"
#include "platform/services/services.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/png.h"
#include "platform/storage/settings_store.h"
#include "play/play_scene.h"
#include "play/run_tape.h"
#include "replay/replay_session.h"
#include "scenes/game_setup.h"
#include "scenes/scene_names.h"

namespace {
// A launch that names no step steps at the display's usual rate, paced by the wall clock.
constexpr double kTickSeconds = 1.0 / 60;
// A replay in a window lingers on its last game over this many frames before the launch ends.
constexpr int64_t kReplayLingerFrames = 120;
}  // namespace

Application::Application(LaunchOptions options) : m_options(std::move(options)) {}
// Defined here, where engine::Engine is a complete type, because the unique_ptr to it cannot be
// destroyed from the header's forward declaration.
Application::~Application() = default;

void Application::AddSessionObjects() {
    engine::GameObject& session = m_engine->scenes().persistentScene().CreateObject("Session");
    m_recorder = &session.AddComponent<RunRecorder>();
    m_tape = &RunTape::Instance();
    if (!m_options.record.empty()) m_tape->KeepRuns();
    if (!m_replayRuns.empty()) {
        m_replay = &session.AddComponent<ReplaySession>();
        m_replay->Play(std::move(m_replayRuns));
    }
    if (!m_options.autoplay) return;
    m_bot = &AddAutoplayBot(session, m_options.seed.value_or(1));
}

bool Application::Finished() {
    if (m_engine->quitRequested() || engine::CaughtStopSignal()) return true;
    if (m_options.frames && m_engine->frameCount() >= *m_options.frames) return true;
    if (m_replay) {
        if (!m_replay->finished()) return false;
        // A window shows the last game over a moment; nobody watches a headless one.
        if (m_replayEndFrame < 0) m_replayEndFrame = m_engine->frameCount();
        return m_options.headless || m_engine->frameCount() - m_replayEndFrame >= kReplayLingerFrames;
    }
    if (!m_options.runs || m_recorder->gameOvers() < *m_options.runs) return false;
    if (m_bot) m_bot->restartAllowed = false;
    // The last run ends once its result screen has opened and settled; a run whose result never
    // opens ends a few seconds after its game over.
    constexpr int64_t kSettleFrames = 90, kResultGraceFrames = 600;
    if (m_recorder->runs().back().resultShown && m_resultShownFrame < 0)
        m_resultShownFrame = m_engine->frameCount();
    // A bot still looking at the more-games list is let finish, for a while.
    constexpr int64_t kExploreFrames = 3600;
    if (m_resultShownFrame >= 0 && m_bot && m_bot->exploring() &&
        m_engine->frameCount() - m_resultShownFrame < kExploreFrames)
        return false;
    if (m_resultShownFrame >= 0) return m_engine->frameCount() - m_resultShownFrame >= kSettleFrames;
    if (m_lastRunEndFrame < 0) m_lastRunEndFrame = m_engine->frameCount();
    return m_engine->frameCount() - m_lastRunEndFrame > kResultGraceFrames;
}

bool Application::SetUp() {
    if (!m_options.language.empty()) engine::SetLocaleOverride(m_options.language);
    if (m_options.headless) engine::SetLogQuiet(true);
    if (!m_options.replay.empty() && !ReadReplay()) return false;

    engine::EngineOptions options;
    options.graphics = m_options.noRender   ? engine::GraphicsMode::Null
                       : m_options.headless ? engine::GraphicsMode::Headless
                                            : engine::GraphicsMode::Window;
    // Every frame is one fixed step, so that every run can be replayed; unless a step is given the frames
    // keep to the wall clock, and a headless replay runs as fast as it can.
    const bool replaying = !m_replayRuns.empty();
    options.fixedDeltaTime = m_options.fixedDt ? *m_options.fixedDt
                             : replaying       ? m_replayRuns.front().start.frameSeconds
                                               : kTickSeconds;
    options.paceFixedStep = !m_options.fixedDt && !(replaying && m_options.headless);
    options.realTimeWhileNetworking = true;
    options.seed = replaying ? std::optional(m_replayRuns.front().start.seed) : m_options.seed;
    options.dataFolder = m_options.dataDir;
    options.audioDevice = !m_options.headless;
    m_engine = std::make_unique<engine::Engine>(options);
    // A second copy on one folder would write over the first one's saves, and it touches nothing there.
    if (m_engine->dataFolder().inUse()) {
        TellDataFolderInUse(*m_engine, options.graphics == engine::GraphicsMode::Window);
        m_status = 1;
        return false;
    }
    if (!m_engine->Open()) {
        std::fprintf(stderr, "pello: cannot open the display: %s\n", m_engine->openFailure());
        m_status = 1;
        return false;
    }
    // A headless run has nobody watching: only the frame that is read back gets rasterised.
    m_engine->SetRasterize(options.graphics == engine::GraphicsMode::Window);

    engine::AdNetworkOptions ads;
    ads.fill = !m_options.adsNoFill;
    if (m_options.adDelay) ads.loadDelaySeconds = *m_options.adDelay;
    m_engine->services().SetOptions(ads);
    m_engine->services().SetOptions(engine::GameServicesOptions{.signInSucceeds = !m_options.signInFails});
    if (!m_options.date.empty()) m_engine->calendar().SetOverride(engine::ParseLocalDate(m_options.date));
    GameSettings settings;
    if (!m_options.contentServer.empty()) settings.contentServer = m_options.contentServer;
    if (!m_options.leaderboardServer.empty()) settings.leaderboardServer = m_options.leaderboardServer;
    GameContext::Create(*m_engine, std::move(settings));
    SetUpGame(*m_engine);
    m_engine->world().LoadSceneNow(scene_names::kBoot);
    AddSessionObjects();
    m_manager = &GameManager::Instance();
    if (!m_options.frameLog.empty()) {
        std::string why;
        m_frameLog = std::make_unique<FrameLog>(m_options.frameLog, why);
        if (!m_frameLog->isOpen()) {
            std::fprintf(stderr, "pello: cannot write the frame log %s: %s\n",
                         Quoted(m_options.frameLog).c_str(), why.c_str());
            m_status = 1;
            return false;
        }
    }
    return true;
}

int Application::Run() {
    std::unique_ptr<engine::MainLoop> loop = engine::MakeMainLoop();
    Start(*loop);
    return m_status;
}

void Application::Start(engine::MainLoop& loop) {
    if (!SetUp()) {
        m_finished = true;
        return;
    }
    loop.Run(*m_engine, *this);
}

bool Application::Frame() {
    if (Finished()) return false;
    m_engine->RunFrame();
    LogFrame();
    return !Finished();
}

int Application::End() {
    m_frameLog.reset();  // every line written before the summary
    int status = 0;
    if (!m_options.screenshot.empty() && !WriteScreenshot()) status = 1;
    if (!m_options.record.empty() && !WriteRecord()) status = 1;
    if (m_replay && m_replay->finished() && !CheckReplay()) status = 3;
    if (m_options.summary) std::printf("%s\n", Summary().c_str());
    m_engine->NotifyQuit();
    // Stopped from outside: the shell's convention of 128 + the signal's number.
    if (int signal = engine::CaughtStopSignal()) status = 128 + signal;
    m_status = status;
    m_finished = true;
    return status;
}

void Application::LogFrame() {
    if (!m_frameLog) return;
    FrameLog::State state;
    if (m_manager) state.game = m_manager->GetGameState();
    state.play = m_recorder->playState();
    state.loading = m_engine->scenes().isLoading();
    state.ourGames = m_recorder->ourGamesOpen();
    m_frameLog->Record(m_engine->frameCount(), state, m_engine->lastFrameWorkMs());
}

bool Application::WriteScreenshot() {
    m_engine->RasterizeFrame();
    auto image = m_engine->graphics().ReadPixels();
    std::string why;
    if (!image) {
        why = "no frame could be read back";
    } else if (errno = 0; !engine::SavePng(*image, m_options.screenshot)) {
        const int systemError = errno;
        // Whatever changed under the path during the session, else what the system said.
        why = WhyFileCannotBeWritten(m_options.screenshot);
        if (why.empty()) why = systemError ? std::strerror(systemError) : "the image could not be encoded";
    }
    if (why.empty()) return true;
    std::fprintf(stderr, "pello: could not write the screenshot %s: %s\n",
                 Quoted(m_options.screenshot).c_str(), why.c_str());
    return false;
}

bool Application::ReadReplay() {
    std::string why;
    errno = 0;
    if (const auto bytes = engine::ReadFile(m_options.replay); !bytes) {
        why = errno ? std::strerror(errno) : "not a regular file";
    } else if (auto runs = replay::Decode(*bytes, why); runs && runs->empty()) {
        why = "it holds no runs";
    } else if (runs) {
        m_replayRuns = std::move(*runs);
        return true;
    }
    std::fprintf(stderr, "pello: cannot replay %s: %s\n", Quoted(m_options.replay).c_str(), why.c_str());
    m_status = 2;
    return false;
}

bool Application::WriteRecord() {
    const std::vector<uint8_t> bytes = replay::Encode(m_tape->keptRuns());
    errno = 0;
    if (engine::WriteFileAtomically(m_options.record, bytes, engine::FileAccess::UserDefault)) return true;
    const int systemError = errno;
    std::string why = WhyFileCannotBeWritten(m_options.record);
    if (why.empty()) why = systemError ? std::strerror(systemError) : "it could not be written";
    std::fprintf(stderr, "pello: could not write the replay %s: %s\n", Quoted(m_options.record).c_str(),
                 why.c_str());
    return false;
}

bool Application::CheckReplay() {
    const std::string error = m_replay->FirstError();
    if (error.empty()) return true;
    std::fprintf(stderr, "pello: the replay %s does not play as recorded: %s\n",
                 Quoted(m_options.replay).c_str(), error.c_str());
    return false;
}

int32_t Application::StoredBestScore() const {
    // Read back from the file, not from memory: after a save that failed the file still holds the old best.
    engine::SettingsStore& live = m_engine->settings();
    // Pending changes must reach the file before a second store reads it.
    live.Flush();
    engine::SettingsStore onDisk(live.file());
    int32_t best = 0;
    if (auto text = EncryptPrefs(onDisk).GetString(
            std::string(CustomEnum::GameDataKeyNames[size_t(CustomEnum::GameDataKey::BEST_SCORE)])))
        CustomUtil::ParseInt32(*text, best);
    return best;
}

std::string Application::Summary() const {
    nlohmann::json s;
    const GameContext& context = GameContext::Of(*m_engine);
    auto* manager = context.Find<GameManager>();
    auto* play = context.Find<PlayScene>();
    s["gameState"] = CustomEnum::ToString(manager ? manager->GetGameState() : CustomEnum::GameState::NONE);
    s["playState"] = CustomEnum::ToString(play ? play->GetPlayState() : CustomEnum::PlayState::NONE);
    // A long session keeps its last scenes and runs only; the counts then say how many there were.
    const engine::SceneManager& scenes = m_engine->scenes();
    s["scenes"] = scenes.activatedScenes();
    if (scenes.activationCount() > int64_t(scenes.activatedScenes().size()))
        s["scenesActivated"] = scenes.activationCount();
    s["frames"] = m_engine->frameCount();
    s["score"] = m_recorder->lastScore();
    s["landings"] = m_recorder->lastLandings();
    nlohmann::json deaths = nlohmann::json::array();
    for (const auto& run : m_recorder->runs()) deaths.push_back(run.death);
    s["deaths"] = deaths;
    if (m_recorder->gameOvers() > int64_t(m_recorder->runs().size()))
        s["gameOvers"] = m_recorder->gameOvers();
    s["bestScore"] = StoredBestScore();
    // Every event handed to the writer has reached the analytics log or been lost by now; those still
    // held (collection never switched on) are lost at the end.
    engine::Analytics& analytics = m_engine->services().analytics();
    analytics.WaitIdle();
    int saveFailures = m_engine->settings().saveFailures() + m_engine->services().saveFailures() +
                       (manager ? manager->watchedSaveFailures() : 0);
    if (auto* online = context.Find<OnlineLeaderboard>()) {
        online->queue().Flush();
        saveFailures += online->queue().saveFailures();
        // The leaderboard service's last answer, in a launch that has one.
        if (const std::optional<LeaderboardStanding>& standing = online->standing()) {
            nlohmann::json board = {{"players", standing->players}, {"top", standing->top}};
            if (standing->rank) board["rank"] = *standing->rank;
            s["leaderboard"] = std::move(board);
        }
    }
    s["saveFailures"] = saveFailures;
    s["resultShown"] = m_recorder->resultsShown();
    s["isBest"] = !m_recorder->runs().empty() && m_recorder->runs().back().isBest;
    s["adsShown"] = m_engine->services().adNetwork().interstitialsShown();
    s["analytics"] = analytics.eventsLogged();
    s["analyticsLost"] = analytics.eventsLogged() - analytics.eventsWritten();
    s["bannerShown"] = m_recorder->bannersShown();
    s["ourGamesListed"] = m_recorder->ourGamesListed();
    s["badge"] =
        CustomEnum::ToString(manager ? manager->GetOurGamesState() : CustomEnum::OurGamesState::NONE);
    s["netRequests"] = m_engine->net().requestsStarted();
    s["netFailures"] = m_engine->net().requestsFailed();
    nlohmann::json alerts = nlohmann::json::object();
    if (auto* alertManager = context.Find<AlertManager>())
        for (const auto& [key, count] : alertManager->shownCounts()) alerts[key] = count;
    s["alerts"] = alerts;
    s["opened"] = m_engine->browser().openedUrls();
    if (m_replay) {
        char hash[24];
        std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(m_replay->EndingsHash()));
        s["replay"] = {{"ok", m_replay->ok()}, {"runs", m_replay->results().size()}, {"hash", hash}};
    }
    // Wall-clock work per frame: the one part of the summary that differs between two runs of a seed.
    const engine::FrameTimes& times = m_engine->frameTimes();
    auto ms = [](double value) { return std::round(value * 100) / 100; };
    s["frameMs"] = {
        {"p50", ms(times.Percentile(0.5))}, {"p99", ms(times.Percentile(0.99))}, {"max", ms(times.max())}};
    return s.dump();
}
