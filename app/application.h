#pragma once
#include <memory>
#include <string>

#include "app/command_line.h"

namespace engine {
class Engine;
}
class AutoplayBot;
class FrameLog;
class GameManager;
class RunRecorder;

/// One launch of the game: sets up the engine, the assets and the scenes, runs the frames the
/// command line asks for and reports what happened.
class Application {
public:
    explicit Application(LaunchOptions options);
    ~Application();
    /// The process's exit status.
    int Run();

private:
    void AddSessionObjects();
    bool Finished();
    void LogFrame();
    bool WriteScreenshot();
    std::string Summary() const;
    /// The best score the saved file holds.
    int32_t StoredBestScore() const;

    LaunchOptions m_options;
    std::unique_ptr<engine::Engine> m_engine;
    RunRecorder* m_recorder = nullptr;
    AutoplayBot* m_bot = nullptr;
    std::unique_ptr<FrameLog> m_frameLog;
    GameManager* m_manager = nullptr;  // made by the boot scene; it outlives every scene change
    int64_t m_lastRunEndFrame = -1;
    int64_t m_resultShownFrame = -1;
};
