/*
 * Checks the pause screen through its effect on game time: the time scale is 0 while the screen is
 * up and 1 once it has gone. The fixture starts a run and pauses it, so each test begins with the
 * panel just opening. Buttons are then pressed and frames stepped to see when time resumes, when
 * the scene reloads and what a loss of focus does in between.
 */
#include "screens/pause/pause_ui.h"

#include <gtest/gtest.h>

#include "platform/core/time.h"
#include "platform/scene/game_object.h"
#include "support/screen_probe.h"
#include "support/test_app.h"
#include "widgets/popup_curve.h"

using CustomEnum::PlayState;
using test_support::Press;
using test_support::TestApp;

namespace {

struct PauseUITest : ::testing::Test {
    TestApp app;
    // These two point into the scene that SetUp found, so they are not to be used after a reload;
    // Reloaded asks the app for the current scene instead.
    PlayScene* play = nullptr;
    PauseUI* pause = nullptr;

    void SetUp() override {
        ASSERT_TRUE(app.StartRun());
        play = app.play();
        pause = play->m_pauseUI;
        play->SetPlayState(PlayState::PAUSE);
    }
    float timeScale() { return app.engine().time().timeScale(); }
    /// Steps until a new play scene sits at home (this one never returns there).
    bool Reloaded() {
        return app.StepUntil([&] { return app.play() && app.play()->GetPlayState() == PlayState::HOME; },
                             300);
    }
};

}  // namespace

TEST_F(PauseUITest, PausingHoldsGameTimeWhileThePanelStillRises) {
    EXPECT_EQ(timeScale(), 0);
    EXPECT_TRUE(pause->gameObject().activeSelf());
    EXPECT_TRUE(pause->m_pauseObj->activeSelf());
    const double gameTime = app.engine().time().time();
    app.Step(30);
    EXPECT_EQ(app.engine().time().time(), gameTime);
    EXPECT_FALSE(pause->m_popupCurve->m_isOpen) << "the panel opened on real time";
}

// The play state changes with the press, but the close takes 0.3 seconds, or 18 frames: after 10
// the panel is still up, after 20 it has gone and time runs.
TEST_F(PauseUITest, ContinuePlaysOnAtOnceButGameTimeWaitsForThePanelToClose) {
    app.Step(30);
    ASSERT_TRUE(Press(pause->gameObject(), "CONTINUE"));
    EXPECT_EQ(play->GetPlayState(), PlayState::PLAY);
    app.Step(10);
    EXPECT_EQ(timeScale(), 0);
    EXPECT_TRUE(pause->gameObject().activeSelf());
    app.Step(10);
    EXPECT_FALSE(pause->gameObject().activeSelf());
    EXPECT_EQ(timeScale(), 1);
}

// The time scale is tied to the screen's object being switched off, not to a button.
TEST_F(PauseUITest, HidingThePauseScreenByAnyMeansLetsTimeRun) {
    pause->gameObject().SetActive(false);
    EXPECT_EQ(timeScale(), 1);
}

TEST_F(PauseUITest, RestartReloadsThePlaySceneWithTimeRunning) {
    ASSERT_TRUE(Press(pause->gameObject(), "RESTART"));
    app.Step(10);
    EXPECT_EQ(timeScale(), 0) << "time stays stopped through the fade";
    ASSERT_TRUE(Reloaded());
    EXPECT_EQ(timeScale(), 1);
}

TEST_F(PauseUITest, RestartRightAfterContinueStillReloads) {
    app.Step(30);
    ASSERT_TRUE(Press(pause->gameObject(), "CONTINUE"));
    // No frame is stepped between the two presses, so the restart arrives while the panel is
    // closing.
    ASSERT_TRUE(Press(pause->gameObject(), "RESTART"));
    EXPECT_TRUE(Reloaded());
}

TEST_F(PauseUITest, EveryPressClicksAndNoneIsLogged) {
    test_support::SoundProbe sound(GameManager::Instance());
    // Even a name that matches no button is expected to click.
    pause->OnTouchButton("");
    EXPECT_EQ(sound.Clicks(), 1);
    pause->OnTouchButton("CONTINUE");
    pause->OnTouchButton("RESTART");
    EXPECT_EQ(sound.Clicks(), 3);
    EXPECT_TRUE(test_support::AnalyticsEvents(app.engine()).empty());
}

TEST_F(PauseUITest, LosingFocusWhileThePanelClosesPausesAgainWithThePanelOpen) {
    app.Step(30);
    ASSERT_TRUE(Press(pause->gameObject(), "CONTINUE"));
    app.Step(5);  // part-way through the 0.3 s close
    app.engine().SetApplicationPaused(true);
    app.engine().SetApplicationPaused(false);
    EXPECT_EQ(play->GetPlayState(), PlayState::PAUSE);
    // Sixty frames outlast the interrupted close, whose end would otherwise hide the screen while
    // the game is still paused.
    app.Step(60);
    EXPECT_TRUE(pause->gameObject().activeSelf()) << "the pause screen stays up while paused";
    EXPECT_TRUE(pause->m_pauseObj->activeSelf());
    EXPECT_EQ(timeScale(), 0);

    ASSERT_TRUE(Press(pause->gameObject(), "CONTINUE")) << "its buttons answer";
    EXPECT_EQ(play->GetPlayState(), PlayState::PLAY);
    app.Step(30);
    EXPECT_FALSE(pause->gameObject().activeSelf());
    EXPECT_EQ(timeScale(), 1);
}
