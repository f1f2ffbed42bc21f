#pragma once
#include <string>

#include "base/game_context.h"
#include "platform/net/web_client_options.h"
#include "platform/scene/world.h"
#include "play/play_scene.h"
#include "scenes/game_setup.h"
#include "scenes/scene_names.h"
#include "support/test_engine.h"

namespace test_support {

/// The whole game on a test engine: real scenes from the real builders, driven frame by frame.
class TestApp {
public:
    explicit TestApp(engine::GraphicsMode mode = engine::GraphicsMode::Null, uint64_t seed = 1,
                     const std::filesystem::path& dataFolder = {}, const engine::WebClientOptions& net = {},
                     GameSettings settings = {})
        : m_engine(mode, seed, dataFolder, net) {
        GameContext::Create(*m_engine, std::move(settings));
        SetUpGame(*m_engine);
        m_engine->world().LoadSceneNow(scene_names::kBoot);
    }
    engine::Engine& engine() { return *m_engine; }
    void Step(int frames = 1) { m_engine.Step(frames); }
    /// Steps until the predicate holds; false if it did not within `maxFrames`.
    template <class Pred>
    bool StepUntil(Pred pred, int maxFrames = 2000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (pred()) return true;
            m_engine.Step();
        }
        return pred();
    }
    PlayScene* play() { return PlayScene::Instance(); }
    /// Runs start-up until the play scene sits in its home state.
    bool ReachHome() {
        return StepUntil([&] { return play() && play()->GetPlayState() == CustomEnum::PlayState::HOME; });
    }
    /// From start-up or the home screen, starts a run as the START button does and steps on into PLAY,
    /// half a second later, and one frame more, so the HUD shown at PLAY has had its first frame.
    [[nodiscard]] bool StartRun() {
        if (!ReachHome()) return false;
        play()->SetPlayState(CustomEnum::PlayState::READY);
        if (!StepUntil([&] { return play()->GetPlayState() == CustomEnum::PlayState::PLAY; }, 40))
            return false;
        Step();
        return true;
    }
    const std::filesystem::path& dataFolder() const { return m_engine.dataFolder(); }

private:
    TestEngine m_engine;
};

}  // namespace test_support
