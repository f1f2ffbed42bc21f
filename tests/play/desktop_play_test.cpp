/*
 * Feeds key presses and taps into a running game and checks what they lead to: a run starting, a
 * jump, a pause, a changed sound setting, a closed popup or a quit question. Press carries one key
 * through one frame, after which the tests read the play state, the player state, the stored
 * setting or the number of open alerts. The tests that start a run straight from the home screen
 * first wait until the UI is unblocked, then let READY pass into PLAY before trying the jump.
 */
#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "platform/native/alert_dialog.h"
#include "platform/scene/game_object.h"
#include "platform/ui/ui_system.h"
#include "play/play_world_fixture.h"
#include "play/player.h"
#include "screens/home/home_panel.h"
#include "screens/pause/pause_ui.h"
#include "screens/tip/tip_popup.h"
#include "widgets/popup_curve.h"

using CustomEnum::GameDataKey;
using CustomEnum::PlayerState;
using CustomEnum::PlayState;
using engine::Key;

namespace {

// What a desktop player does with the keyboard (a gamepad presses the same keys, see the window tests).
struct DesktopPlayTest : test_support::PlayWorldTest {
    // The release is injected after the step, so the key is down for the whole frame and its
    // release is left for the next one.
    void Press(Key key) {
        app.engine().input().InjectKeyDown(key);
        app.Step();
        app.engine().input().InjectKeyUp(key);
    }
    int alerts() { return app.engine().alerts().openCount(); }
};

}  // namespace

TEST_F(DesktopPlayTest, TheConfirmKeysStartFromHomeAndJumpInPlay) {
    for (Key key : {Key::Space, Key::Return, Key::Up}) {
        SCOPED_TRACE(int(key));
        ASSERT_TRUE(app.StepUntil([&] { return !app.engine().ui().blocked(); }, 60));
        Press(key);
        EXPECT_EQ(play->GetPlayState(), PlayState::READY) << "the home screen's default button is START";
        ASSERT_TRUE(app.StepUntil([&] { return play->GetPlayState() == PlayState::PLAY; }, 40));
        app.Step();
        Press(key);
        EXPECT_EQ(pello->GetPlayerState(), PlayerState::JUMP);
        // Back to a fresh home screen for the next key.
        GameManager::Instance().ChangeScene("PlayScene");
        // ChangeScene does not swap the scene at once, so this waits for a scene pointer that is
        // neither null nor the old one. The cached play and pello belong to the old scene and must
        // be renewed before the next key.
        ASSERT_TRUE(app.StepUntil([&] { return app.play() != play && app.play(); }, 200));
        ASSERT_TRUE(app.ReachHome());
        play = app.play();
        pello = play->m_player;
    }
}

TEST_F(DesktopPlayTest, PPausesAndContinues) {
    ASSERT_TRUE(app.StartRun());
    Press(Key::P);
    EXPECT_EQ(play->GetPlayState(), PlayState::PAUSE);
    app.Step(30);
    Press(Key::P);
    EXPECT_EQ(play->GetPlayState(), PlayState::PLAY);
}

TEST_F(DesktopPlayTest, MSwitchesTheSoundAnywhere) {
    // Comparing with the starting value keeps the test independent of the default: the first press
    // must change it and the second must bring it back.
    const std::string before = manager().GetData(GameDataKey::SETTING_SOUND);
    Press(Key::M);
    EXPECT_NE(manager().GetData(GameDataKey::SETTING_SOUND), before) << "on the home screen";
    ASSERT_TRUE(app.StartRun());
    Press(Key::M);
    EXPECT_EQ(manager().GetData(GameDataKey::SETTING_SOUND), before) << "during play";
}

TEST_F(DesktopPlayTest, BackClosesTheTopmostPopupBeforeItAsksToQuit) {
    TipPopup& tip = *play->m_homePanel->m_tipPopup;
    tip.ShowTipPopup();
    app.Step(30);
    Press(Key::Escape);
    EXPECT_EQ(alerts(), 0) << "no quit question while a popup is open";
    EXPECT_TRUE(tip.m_popupCurve->m_isClose);
    app.Step(30);
    // The close is only flagged in the frame of the key press; the popup's object turns inactive
    // during the frames that follow.
    EXPECT_FALSE(tip.m_popupCurve->gameObject().activeSelf());
    Press(Key::Escape);
    EXPECT_EQ(alerts(), 1) << "with nothing open, back asks to quit";
}

TEST_F(DesktopPlayTest, ATapAnywhereOnTheHomeScreenOutsideItsButtonsStarts) {
    ASSERT_TRUE(app.StepUntil([&] { return !app.engine().ui().blocked(); }, 60));
    app.engine().input().InjectTap({100, 760});  // open sky, left of the title
    app.Step(2);
    EXPECT_EQ(play->GetPlayState(), PlayState::READY);
    ASSERT_TRUE(app.StepUntil([&] { return play->GetPlayState() == PlayState::PLAY; }, 40));
    app.Step();
    app.engine().input().InjectTap({100, 760});
    app.Step(2);
    EXPECT_EQ(pello->GetPlayerState(), PlayerState::JUMP) << "in play the same tap jumps";
}
