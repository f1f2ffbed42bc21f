/*
 * Checks how long the things reached through a GameContext live: settings belong to one engine, a
 * service lasts until its object is destroyed, and the play scene's controller changes with the
 * loaded scene. The first and last tests launch the whole app, while the service test needs only a
 * bare engine with an empty scene. Instance() is called without naming an engine, so one engine
 * runs at a time.
 */
#include "base/game_context.h"

#include <gtest/gtest.h>

#include "base/alert_manager.h"
#include "base/game_manager.h"
#include "base/services/net_manager.h"
#include "platform/scene/game_object.h"
#include "play/play_scene.h"
#include "support/test_app.h"
#include "support/test_engine.h"

TEST(GameContext, EachEngineHasItsOwnSettings) {
    {
        test_support::TestApp pointed(engine::GraphicsMode::Null, 1, {}, {},
                                      GameSettings{.contentServer = "http://127.0.0.1:1/cdn/html5-common/"});
        // The feed's address is the content server with the file name appended, so the setting has
        // to end in a slash.
        EXPECT_EQ(GameContext::Of(pointed.engine()).settings().OurGamesFeed(),
                  "http://127.0.0.1:1/cdn/html5-common/ourgames.json");
    }
    // One engine at a time: the next launch starts once the first has ended.
    test_support::TestApp plain;
    EXPECT_EQ(GameContext::Of(plain.engine()).settings().contentServer, build_settings::SERVER_ADDRESS)
        << "nothing of the other launch's settings is left behind";
}

TEST(GameContext, AServiceIsMadeOnFirstUseAndForgottenWhenDestroyed) {
    test_support::TestEngine e;
    e.EmptyScene();
    NetManager& first = NetManager::Instance();
    EXPECT_EQ(&NetManager::Instance(), &first);
    EXPECT_EQ(first.gameObject().name(), "NetManager");
    // Living in the persistent scene lets the service outlast scene changes.
    EXPECT_EQ(&first.gameObject().scene(), &e->scenes().persistentScene());

    e->world().Destroy(first.gameObject());
    e.Step();
    // Find has to come before the next Instance() call, which would make a new service and hide a
    // stale entry.
    EXPECT_EQ(GameContext::Of(*e).Find<NetManager>(), nullptr);
    NetManager& second = NetManager::Instance();
    EXPECT_EQ(e->FindObjectOfType<NetManager>(), &second) << "a fresh one, never the destroyed one";
}

TEST(GameContext, ThePlaySceneIsTheLoadedOnesController) {
    test_support::TestApp app;
    ASSERT_TRUE(
        app.StepUntil([] { return GameManager::Instance().GetGameState() == CustomEnum::GameState::LOGO; }));
    EXPECT_EQ(PlayScene::Instance(), nullptr) << "no play scene loaded yet";
    EXPECT_EQ(&GameManager::Instance(), app.engine().FindObjectOfType<GameManager>()) << "the boot scene's";

    ASSERT_TRUE(app.StartRun());
    ASSERT_NE(PlayScene::Instance(), nullptr);
    PlayScene::Instance()->SetPlayState(CustomEnum::PlayState::GAMEOVER);
    // PlayScene replaces itself here, so an instance exists before and after. The activation
    // count, taken before the change, is what tells that the reload has happened.
    const int64_t loads = app.engine().scenes().activationCount();
    GameManager::Instance().ChangeScene("PlayScene");
    ASSERT_TRUE(app.StepUntil([&] { return app.engine().scenes().activationCount() > loads; }));
    EXPECT_EQ(PlayScene::Instance(), app.engine().FindObjectOfType<PlayScene>()) << "the reloaded scene's";
}
