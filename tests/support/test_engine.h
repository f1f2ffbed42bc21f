#pragma once
#include <memory>
#include <string>

#include "platform/runtime/engine.h"

namespace testing_support {

/// An engine with a null display and a fixed 1/60 s frame, for tests that step frames by hand.
class TestEngine {
public:
    explicit TestEngine(engine::GraphicsMode mode = engine::GraphicsMode::Null, uint64_t seed = 1) {
        engine::EngineOptions options;
        options.graphics = mode;
        options.fixedDeltaTime = 1.0 / 60.0;
        options.seed = seed;
        m_engine = std::make_unique<engine::Engine>(options);
        std::string error;
        m_engine->Open(error);
    }
    engine::Engine& operator*() { return *m_engine; }
    engine::Engine* operator->() { return m_engine.get(); }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) m_engine->RunFrame();
    }
    /// A scene named `name` that holds nothing yet, loaded at once.
    engine::Scene& EmptyScene(const std::string& name = "Test") {
        m_engine->scenes().Register(name, [] { return engine::SceneSteps{}; });
        m_engine->LoadSceneNow(name);
        return *m_engine->scenes().activeScene();
    }

private:
    std::unique_ptr<engine::Engine> m_engine;
};

}  // namespace testing_support
