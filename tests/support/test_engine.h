#pragma once
#include <memory>
#include <string>

#include "platform/net/web_client_options.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/engine_options.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/world.h"
#include "support/temp_folder.h"

namespace test_support {

/// An engine with a null display and a fixed 1/60 s frame, for tests that step frames by hand.
class TestEngine {
public:
    /// `dataFolder` replaces the engine's own temporary one (a second launch on the same data).
    /// `net` sets the HTTP client's limits (short ones for a test of a server that never answers).
    explicit TestEngine(engine::GraphicsMode mode = engine::GraphicsMode::Null, uint64_t seed = 1,
                        const std::filesystem::path& dataFolder = {},
                        const engine::WebClientOptions& net = {}) {
        engine::EngineOptions options;
        options.graphics = mode;
        options.fixedDeltaTime = 1.0 / 60.0;
        options.seed = seed;
        options.dataFolder = dataFolder.empty() ? m_folder.path() : dataFolder;
        options.net = net;
        m_engine = std::make_unique<engine::Engine>(options);
        m_engine->Open();
    }
    engine::Engine& operator*() { return *m_engine; }
    engine::Engine* operator->() { return m_engine.get(); }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) m_engine->RunFrame();
    }
    /// A scene named `name` that holds nothing yet, loaded at once.
    engine::Scene& EmptyScene(const std::string& name = "Test") {
        m_engine->scenes().Register(name, [] { return engine::SceneSteps{}; });
        m_engine->world().LoadSceneNow(name);
        return *m_engine->scenes().activeScene();
    }

    const std::filesystem::path& dataFolder() const { return m_folder.path(); }

private:
    TempFolder m_folder;  // declared first: it must outlive the engine that writes into it
    std::unique_ptr<engine::Engine> m_engine;
};

}  // namespace test_support
