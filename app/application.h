#pragma once
#include <memory>
#include <string>

#include "app/command_line.h"

namespace engine {
class Engine;
}

/// One launch of the game: sets up the engine, the assets and the scenes, runs the frames the
/// command line asks for and reports what happened.
class Application {
public:
    explicit Application(LaunchOptions options);
    ~Application();
    /// The process's exit status.
    int Run();

private:
    bool Finished() const;
    bool WriteScreenshot();
    std::string Summary() const;

    LaunchOptions m_options;
    std::unique_ptr<engine::Engine> m_engine;
};
