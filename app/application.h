#pragma once
#include <memory>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "platform/runtime/main_loop.h"
#include "play/run_replay.h"

namespace engine {
class Engine;
}
class AutoplayBot;
class FrameLog;
class GameManager;
class ReplaySession;
class RunRecorder;
class RunTape;

/// One launch of the game: sets up the engine, the assets and the scenes, runs the frames the
/// command line asks for and reports what happened.
class Application : private engine::FrameSession {
public:
    explicit Application(LaunchOptions options);
    ~Application() override;
    /// Runs the launch on the platform's main loop (MakeMainLoop); the process's exit status once it has
    /// finished, which the desktop's loop has when it returns.
    int Run();
    /// Sets the launch up and hands its session to `loop`. It has finished at once when the set-up fails;
    /// otherwise once its last frame has run: before Start returns with a blocking loop, on a later tick
    /// with one its host drives.
    void Start(engine::MainLoop& loop);
    bool finished() const { return m_finished; }
    /// The process's exit status, once finished.
    int status() const { return m_status; }

private:
    /// The set-up; false when the launch cannot go on (the status then says why).
    bool SetUp();
    bool Frame() override;
    int End() override;
    void AddSessionObjects();
    bool Finished();
    void LogFrame();
    bool WriteScreenshot();
    /// Reads the --replay file into m_replayRuns; false with the status 2 and a line on error.
    bool ReadReplay();
    bool WriteRecord();
    /// Whether the replay's runs ended as recorded; a line on standard error when not.
    bool CheckReplay();
    std::string Summary() const;
    /// The best score the saved file holds.
    int32_t StoredBestScore() const;

    LaunchOptions m_options;
    std::unique_ptr<engine::Engine> m_engine;
    RunRecorder* m_recorder = nullptr;
    AutoplayBot* m_bot = nullptr;
    RunTape* m_tape = nullptr;
    ReplaySession* m_replay = nullptr;
    std::vector<replay::Replay> m_replayRuns;  // until the session takes them
    int64_t m_replayEndFrame = -1;
    std::unique_ptr<FrameLog> m_frameLog;
    GameManager* m_manager = nullptr;  // made by the boot scene; it outlives every scene change
    int64_t m_lastRunEndFrame = -1;
    int64_t m_resultShownFrame = -1;
    bool m_finished = false;
    int m_status = 0;
};
