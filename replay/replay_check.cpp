/*
 * Plays one recorded run on an engine of its own and tells whether it ended as recorded. Verify
 * turns away impossible and overlong runs first, then opens an engine with null graphics, the
 * run's own step, seed and screen size and a throwaway data folder, loads the boot scene and gives
 * the run to a ReplaySession. It steps frames until the session finishes, the processor time is
 * spent or the frame cap is passed, and fills the Outcome from the session's result.
 */
#include "replay/replay_check.h"

#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "base/game_context.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/engine_options.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/world.h"
#include "replay/replay_session.h"
#include "scenes/game_setup.h"
#include "scenes/scene_names.h"

namespace replay {

namespace {

// Start-up and the logo come before the run's first frame: a few seconds of frames at most.
constexpr uint32_t kStartUpFrames = 60 * 60;
// The processor clock is read once in this many frames.
constexpr uint32_t kClockEvery = 64;
// Nobody listens on the discard port: the promotions' feeds fail at once instead of reaching a server.
constexpr const char* kNoContentServer = "http://127.0.0.1:9/cdn/html5-common/";

// Counts the calling thread's time alone, so checks running on other threads do not use up this
// one's limit.
double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

/// A data folder of its own for one check, removed with it.
class TemporaryFolder {
public:
    // mkdtemp replaces the X's inside `pattern` itself, hence the writable data(). On failure the
    // path stays empty, which Verify takes as the sign to give up and the destructor as nothing to
    // remove.
    TemporaryFolder() {
        std::error_code error;
        std::string pattern = (std::filesystem::temp_directory_path(error) / "pello-replay-XXXXXX").string();
        if (!error && mkdtemp(pattern.data())) m_path = pattern;
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        if (!m_path.empty()) std::filesystem::remove_all(m_path, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

Outcome Refused(Outcome::Status status, std::string why) {
    Outcome outcome;
    outcome.status = status;
    outcome.error = std::move(why);
    return outcome;
}

}  // namespace

Outcome Verify(const Replay& run, const Limits& limits) {
    if (std::string problem = ProblemWith(run); !problem.empty())
        return Refused(Outcome::Status::Invalid, "the run cannot be one the game recorded: " + problem);
    if (run.ending.frames > limits.maxFrames)
        return Refused(Outcome::Status::TooLong, "the run is recorded as " +
                                                     std::to_string(run.ending.frames) +
                                                     " frames long, more than the " +
                                                     std::to_string(limits.maxFrames) + " a run may have");
    const double cpuStart = ThreadCpuSeconds();
    // Declared before the engine so that it is destroyed after it: the folder must outlast
    // whatever the engine still does there while closing, on the early returns too.
    TemporaryFolder folder;
    if (folder.path().empty()) return Refused(Outcome::Status::Failed, "no temporary folder could be made");

    engine::EngineOptions options;
    options.graphics = engine::GraphicsMode::Null;
    options.fixedDeltaTime = run.start.frameSeconds;
    options.seed = run.start.seed;
    options.screenWidth = run.start.width;
    options.screenHeight = run.start.height;
    options.dataFolder = folder.path();
    engine::Engine engine(options);
    if (!engine.Open()) return Refused(Outcome::Status::Failed, engine.openFailure());
    engine.SetRasterize(false);
    GameSettings settings;
    settings.contentServer = kNoContentServer;
    // A check reports to no leaderboard service, whatever the build names.
    settings.leaderboardServer.clear();
    GameContext::Create(engine, std::move(settings));
    SetUpGame(engine);
    engine.world().LoadSceneNow(scene_names::kBoot);
    auto& session = engine.scenes().persistentScene().CreateObject("Replay").AddComponent<ReplaySession>();
    session.Play({run});

    Outcome outcome;
    // Bounds the loop even if the session never finishes: a run of 1000 frames gets 1000 + 3600 =
    // 4600. The sum is widened to 64 bits first, so a large frame count cannot wrap.
    const uint64_t frameCap = uint64_t(run.ending.frames) + kStartUpFrames;
    for (uint64_t frame = 1; !session.finished(); ++frame) {
        engine.RunFrame();
        // Frames count from 1, so the first reading comes at frame 64; a replay may overrun its
        // limit by up to 63 frames before it is noticed.
        if (frame % kClockEvery == 0 && ThreadCpuSeconds() - cpuStart > limits.cpuSeconds) {
            outcome.status = Outcome::Status::OutOfTime;
            char seconds[32];
            std::snprintf(seconds, sizeof seconds, "%g", limits.cpuSeconds);
            outcome.error = std::string("the replay took more than ") + seconds + " s of processor time";
            break;
        }
        if (frame > frameCap) {
            outcome.status = Outcome::Status::Differs;
            outcome.error = "the run never began: its play scene did not come to life";
            break;
        }
    }
    // Also reached after a break. If the session finished on the very frame that met a limit, its
    // result replaces the status and error set there; otherwise they stand and `ending` keeps its
    // defaults.
    if (session.finished() && !session.results().empty()) {
        const ReplaySession::Result& result = session.results().front();
        outcome.ending = result.ending;
        outcome.error = result.error;
        outcome.status = result.error.empty() ? Outcome::Status::Matches : Outcome::Status::Differs;
    }
    engine.NotifyQuit();
    outcome.ok = outcome.status == Outcome::Status::Matches;
    return outcome;
}

}  // namespace replay
