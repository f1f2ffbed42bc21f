/*
 * Checks two promises about order in the engine: that scene objects are destroyed while the engine
 * and its settings still work, and that service answers arrive in a fixed order whatever the order
 * of the requests. The first is seen from a component that saves a setting in OnDestroy, the
 * second from callbacks that append to a shared list.
 */
#include "platform/runtime/engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/engine_options.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/world.h"
#include "platform/services/ad_network.h"
#include "platform/services/game_services.h"
#include "platform/services/services.h"
#include "platform/storage/settings_store.h"
#include "support/temp_folder.h"
#include "support/test_engine.h"

using test_support::TempFolder;
using test_support::TestEngine;

namespace {

/// Saves a setting as it goes, as a game's object may when the session ends.
class SavesAtItsEnd : public engine::Component {
public:
    // Points at a flag owned by the test; it must be set before the object is destroyed and must
    // outlive the engine.
    bool* sawItsEngine = nullptr;

protected:
    void OnDestroy() override {
        *sawItsEngine = engine::Engine::TryCurrent() == &engine();
        // Uses the settings in the middle of the engine's teardown, which works only if they are
        // destroyed after the scene's objects.
        engine().settings().SetString("last words", "kept");
        engine().settings().Save();
    }
};

}  // namespace

TEST(Engine, ItsObjectsGoFirstWhileTheEngineAndWhatTheyUseStillExist) {
    TempFolder folder;
    bool sawItsEngine = false;
    {
        engine::EngineOptions options;
        options.graphics = engine::GraphicsMode::Null;
        options.dataFolder = folder.path();
        engine::Engine e(options);
        // An empty scene is enough: it only has to be active so that an object can be created in
        // it.
        e.scenes().Register("Test", [] { return engine::SceneSteps{}; });
        e.world().LoadSceneNow("Test");
        e.scenes().activeScene()->CreateObject("Saver").AddComponent<SavesAtItsEnd>().sawItsEngine =
            &sawItsEngine;
    }
    EXPECT_TRUE(sawItsEngine);
    // A new store reads the file from disk, so the value can't come from the old engine's memory.
    EXPECT_EQ(engine::SettingsStore(folder / "settings.json").GetString("last words"), "kept")
        << "the settings outlive the objects, and their last save is waited for";
}

TEST(Engine, TheServicesAnswerInOneOrderWhicheverWasAskedForFirst) {
    TestEngine engine;
    engine.EmptyScene();
    std::vector<std::string> answers;
    engine::AdNetwork& network = engine->services().adNetwork();  // asked for before the game services
    // With no delay the ad is ready as soon as the sign-in, so both answers fall in the same step
    // and their order is put to the test.
    network.SetOptions({.fill = true, .loadDelaySeconds = 0});
    network.Initialize("house-app");
    engine::InterstitialAd ad(network, "unit");
    ad.events.onAdLoaded = [&] { answers.push_back("ad loaded"); };
    engine::GameServices& games = engine->services().gameServices();
    games.Initialize({});
    ad.LoadAd({});
    games.Authenticate([&](bool) { answers.push_back("signed in"); });
    engine.Step();
    EXPECT_EQ(answers, (std::vector<std::string>{"signed in", "ad loaded"}));
}
