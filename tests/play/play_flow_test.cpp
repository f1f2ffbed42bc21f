/*
 * Follows a game through its play states, from home through READY and PLAY to PAUSE or GAMEOVER,
 * and checks what comes with each change: panels, time scale, score, stored best score, quit
 * dialog and camera. The fixture brings the game to the home screen, and tests that need a run
 * start one from there. Delays are measured by stepping an exact number of frames, 60 to the
 * second, just short of the limit and then over it.
 */
#include <gtest/gtest.h>

#include "base/alert_manager.h"
#include "base/config.h"
#include "base/game_manager.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/native/alert_dialog.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "play/carpet.h"
#include "play/carpet_root.h"
#include "play/play_camera.h"
#include "play/play_panel.h"
#include "play/player.h"
#include "support/test_app.h"

using CustomEnum::PlayState;
using test_support::TestApp;

namespace {
struct PlayFlowTest : ::testing::Test {
    TestApp app;
    PlayScene* play = nullptr;
    void SetUp() override {
        ASSERT_TRUE(app.ReachHome());
        play = app.play();
    }
    GameManager& manager() { return *app.engine().FindObjectOfType<GameManager>(); }
};
}  // namespace

TEST_F(PlayFlowTest, HomeHasTenCarpetsWithOnlyTheFirstShownAndPelloOnIt) {
    CarpetRoot* root = play->m_carpetRoot;
    ASSERT_NE(root->GetCarpet(9), nullptr);
    EXPECT_EQ(root->GetCarpet(10), nullptr);
    EXPECT_TRUE(root->GetCarpet(0)->m_carpetImageObj->activeSelf());
    // Only the image object is hidden; the carpets themselves exist from the start.
    for (int i = 1; i < 10; ++i) EXPECT_FALSE(root->GetCarpet(i)->m_carpetImageObj->activeSelf()) << i;
    EXPECT_EQ(play->m_player->transform().parent(), &root->GetCarpet(0)->transform());
    EXPECT_EQ(play->m_player->GetPlayerState(), CustomEnum::PlayerState::IDLE);
    EXPECT_EQ(play->score(), 0);
}

TEST_F(PlayFlowTest, ReadyBecomesPlayAfterExactlyHalfASecondOfGameTime) {
    play->SetPlayState(PlayState::READY);
    EXPECT_FALSE(play->m_playPanel->gameObject().activeSelf());
    // Half a second is 30 frames: after 29 the state must still be READY, and one more must change
    // it.
    app.Step(29);
    EXPECT_EQ(play->GetPlayState(), PlayState::READY);
    app.Step(1);
    EXPECT_EQ(play->GetPlayState(), PlayState::PLAY);
    EXPECT_TRUE(play->m_playPanel->gameObject().activeInHierarchy());
}

TEST_F(PlayFlowTest, ApplicationPauseOnlyPausesPlay) {
    // A pause and return on the home screen must leave the state at HOME, so nothing waits to be
    // continued there.
    app.engine().SetApplicationPaused(true);
    app.engine().SetApplicationPaused(false);
    EXPECT_EQ(play->GetPlayState(), PlayState::HOME);
    ASSERT_TRUE(app.StartRun());
    app.engine().SetApplicationPaused(true);
    EXPECT_EQ(play->GetPlayState(), PlayState::PAUSE);
    EXPECT_EQ(app.engine().time().timeScale(), 0.0f);
    // Coming back to the application does not resume the run; the state stays PAUSE until
    // something else changes it.
    app.engine().SetApplicationPaused(false);
    EXPECT_EQ(play->GetPlayState(), PlayState::PAUSE);
}

TEST_F(PlayFlowTest, ScoreAddsOneOrThree) {
    ASSERT_TRUE(app.StartRun());
    play->PlusScore(1);
    play->PlusScore(3);
    EXPECT_EQ(play->score(), 4);
}

TEST_F(PlayFlowTest, GameOverRunsOnceAndOpensTheResultOneSecondLater) {
    ASSERT_TRUE(app.StartRun());
    play->PlusScore(7);
    play->SetPlayState(PlayState::GAMEOVER);
    play->SetPlayState(PlayState::GAMEOVER);  // a repeated request starts no second routine
    EXPECT_FALSE(play->m_playPanel->gameObject().activeSelf());
    app.Step(59);
    // The ad count serves as the sign that the result has opened: still 0 after 59 frames and 1
    // after the sixtieth.
    EXPECT_EQ(manager().GetAdCount(), 0);
    app.Step(1);
    EXPECT_EQ(manager().GetAdCount(), 1);
    // Two more seconds would bring out a second routine, which would raise the count again.
    app.Step(120);
    EXPECT_EQ(manager().GetAdCount(), 1);
    EXPECT_EQ(manager().GetData(CustomEnum::GameDataKey::BEST_SCORE), "7");
    EXPECT_EQ(play->GetPlayState(), PlayState::GAMEOVER) << "the result shows while the state stays GAMEOVER";
}

TEST_F(PlayFlowTest, BestScoreIsStoredOnlyWhenBeaten) {
    manager().SetData(CustomEnum::GameDataKey::BEST_SCORE, "5");
    ASSERT_TRUE(app.StartRun());
    play->PlusScore(5);
    // The score equals the stored 5, so nothing is written and the call reports false. One more
    // point makes 6, which is stored.
    EXPECT_FALSE(play->SaveBestScore()) << "a tie is not a new best";
    EXPECT_EQ(manager().GetData(CustomEnum::GameDataKey::BEST_SCORE), "5");
    play->PlusScore(1);
    EXPECT_TRUE(play->SaveBestScore());
    EXPECT_EQ(manager().GetData(CustomEnum::GameDataKey::BEST_SCORE), "6");
    // The score is still 6, which beats the 0 that the unreadable text counts as.
    manager().SetData(CustomEnum::GameDataKey::BEST_SCORE, "junk");
    EXPECT_TRUE(play->SaveBestScore()) << "an unreadable best counts as 0";
}

TEST_F(PlayFlowTest, BackKeyAsksToQuitOnlyOnTheHomeScreen) {
    engine::AlertDialogs& alerts = app.engine().alerts();
    // Press and release are both injected before the steps, so a press is complete when the helper
    // returns and the next call starts afresh.
    auto pressBack = [&] {
        app.engine().input().InjectKeyDown(engine::Key::Escape);
        app.engine().input().InjectKeyUp(engine::Key::Escape);
        app.Step(2);
    };
    pressBack();
    ASSERT_EQ(alerts.openCount(), 1);
    EXPECT_EQ(alerts.top()->positiveText, "Yes");
    EXPECT_EQ(alerts.top()->negativeText, "no");
    EXPECT_EQ(alerts.top()->message, manager().GetLanguageText(CustomEnum::LanguageTextType::EXIT_GAME));
    pressBack();  // the back key closes the dialog and opens no second one
    EXPECT_EQ(alerts.openCount(), 0);
    EXPECT_FALSE(app.engine().quitRequested());

    pressBack();
    // The argument picks the button, false for the negative and true for the positive one. Only
    // the positive answer may request a quit.
    alerts.PressTop(false);  // "no": the game goes on
    EXPECT_FALSE(app.engine().quitRequested());
    EXPECT_FALSE(AlertManager::Instance().mYesPressed);
    pressBack();
    alerts.PressTop(true);  // "Yes" quits
    EXPECT_TRUE(app.engine().quitRequested());

    // The test engine goes on stepping after the quit request, so a run can still be started here.
    ASSERT_TRUE(app.StartRun());
    pressBack();
    EXPECT_EQ(alerts.openCount(), 0) << "the back key does nothing during play";
}

TEST_F(PlayFlowTest, GameOverDrawsTheViewBackOverTheClimbKeepingItsTopEdge) {
    ASSERT_TRUE(app.StartRun());
    PlayCamera& camera = *play->m_playCamera;
    // The top edge is the centre plus half the view's height. It must be read before GAMEOVER,
    // which starts the camera's movement.
    const float top = camera.transform().position().y + Config::SCREEN_HALF_RECT_Y;
    play->SetPlayState(PlayState::GAMEOVER);
    EXPECT_TRUE(camera.isGameover());
    // Seventy frames are a little more than the one second the framing takes.
    app.Step(70);
    EXPECT_FALSE(camera.isGameover());
    EXPECT_EQ(camera.m_camera->orthographicSize, PlayCamera::GAME_OVER_SIZE);
    // A larger view keeps its top edge only if its centre sinks by as much as the half height
    // grows. With the centre at 3.68 the top is at 9.36, so the centre would end at 9.36 - 9.8 =
    // -0.44.
    EXPECT_NEAR(camera.transform().position().y + PlayCamera::GAME_OVER_SIZE, top, 0.01f);
}
