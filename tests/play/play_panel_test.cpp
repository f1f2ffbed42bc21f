/*
 * Drives the in-run HUD inside the real play scene and checks its pause button, its flashing
 * double-jump screen, its behaviour at game over and its best-score label. The fixture stops at
 * the home screen and each test calls StartRun itself, so a test can store data before the run
 * begins. Time moves only through Step, at a sixtieth of a second a frame, and the flashing is
 * judged by which sprite the screen image holds after a given number of frames.
 */
#include "play/play_panel.h"

#include <gtest/gtest.h>

#include "assets/art/art.h"
#include "assets/art/art_catalogue.h"
#include "base/game_manager.h"
#include "platform/audio/mixer.h"
#include "platform/scene/game_object.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "play/score_ui.h"
#include "support/test_app.h"

using CustomEnum::PlayState;
using test_support::TestApp;

namespace {

/// The real play scene, in a run with the HUD past its first frame.
struct PlayPanelTest : ::testing::Test {
    TestApp app;
    PlayScene* play = nullptr;
    PlayPanel* panel = nullptr;
    void SetUp() override {
        // The scene pointers below are read from the running app, so they can be taken only once
        // the home screen is reached.
        ASSERT_TRUE(app.ReachHome());
        play = app.play();
        panel = play->m_playPanel;
    }
    GameManager& manager() { return *app.engine().FindObjectOfType<GameManager>(); }
    const engine::Sprite* screenSprite() const { return panel->m_djScreenImage->sprite; }
    bool screenShown() const { return panel->m_djScreenImage->gameObject().activeInHierarchy(); }
};

}  // namespace

TEST_F(PlayPanelTest, ThePauseButtonPlaysTheSoundAndPausesAnyOtherNameOnlyPlaysTheSound) {
    ASSERT_TRUE(app.StartRun());
    engine::Mixer& audio = app.engine().audio();
    // Voices are compared with this starting count, since other sounds may already be playing.
    int voices = audio.activeVoices();
    panel->OnTouchButton("CLOSE");
    EXPECT_EQ(audio.activeVoices(), voices + 1);
    EXPECT_EQ(play->GetPlayState(), PlayState::PLAY);

    engine::Transform* pause = panel->transform().Find("PAUSE");
    ASSERT_NE(pause, nullptr);
    pause->gameObject().GetComponent<engine::UIButton>()->Click();
    EXPECT_EQ(audio.activeVoices(), voices + 2);
    EXPECT_EQ(play->GetPlayState(), PlayState::PAUSE);
    EXPECT_TRUE(panel->gameObject().activeInHierarchy()) << "the HUD stays up behind the pause screen";
}

TEST_F(PlayPanelTest, TheDoubleJumpScreenShowsItsFirstFrameAtOnceAndAlternatesEveryFiftiethOfASecond) {
    ASSERT_TRUE(app.StartRun());
    const engine::Sprite* first = Art(ArtId::DoubleJumpFrame0);
    const engine::Sprite* second = Art(ArtId::DoubleJumpFrame1);
    EXPECT_FALSE(screenShown());
    panel->SetIsDoubleJumpScreen(true);
    EXPECT_TRUE(panel->IsDoubleJumpScreen());
    EXPECT_TRUE(screenShown());
    EXPECT_EQ(screenSprite(), first);
    // Two frames are 0.033 s, still short of the 0.05 s one picture is held.
    app.Step(2);
    EXPECT_EQ(screenSprite(), first);
    app.Step(1);  // 0.05 s
    EXPECT_EQ(screenSprite(), second);
    app.Step(3);
    EXPECT_EQ(screenSprite(), first);
    panel->SetIsDoubleJumpScreen(false);
    EXPECT_FALSE(screenShown()) << "off hides the screen at once";
}

TEST_F(PlayPanelTest, OnACalmScreenTheDoubleJumpGlowHoldsStill) {
    ASSERT_TRUE(app.StartRun());
    manager().SetCalmScreen(true);
    panel->SetIsDoubleJumpScreen(true);
    // Twelve frames would hold four flips at three frames apiece, and checking after each frame
    // leaves no flip unseen.
    for (int frame = 0; frame < 12; ++frame) {
        app.Step();
        EXPECT_EQ(screenSprite(), Art(ArtId::DoubleJumpFrame0)) << frame;
    }
    manager().SetCalmScreen(false);
    app.Step(3);
    EXPECT_EQ(screenSprite(), Art(ArtId::DoubleJumpFrame1)) << "it shimmers again at once";
}

TEST_F(PlayPanelTest, TurningTheScreenOnAgainNeverFlipsFramesFasterThanTheArtIsMadeFor) {
    ASSERT_TRUE(app.StartRun());
    panel->SetIsDoubleJumpScreen(true);
    // Two of the three frames have passed when the screen goes off and on. A timer left over from
    // before would flip on the next frame; the restarted one needs three frames of its own, the 1
    // + 2 stepped below.
    app.Step(2);
    panel->SetIsDoubleJumpScreen(false);
    panel->SetIsDoubleJumpScreen(true);
    EXPECT_EQ(screenSprite(), Art(ArtId::DoubleJumpFrame0));
    app.Step(1);  // where the first routine would have flipped
    EXPECT_EQ(screenSprite(), Art(ArtId::DoubleJumpFrame0));
    app.Step(2);
    EXPECT_EQ(screenSprite(), Art(ArtId::DoubleJumpFrame1));
    // Switching on while already on goes back to the first picture and starts a whole new
    // interval: still the first after two frames, the second after three.
    panel->SetIsDoubleJumpScreen(true);  // on while on
    app.Step(2);
    EXPECT_EQ(screenSprite(), Art(ArtId::DoubleJumpFrame0));
    app.Step(1);
    EXPECT_EQ(screenSprite(), Art(ArtId::DoubleJumpFrame1));
}

TEST_F(PlayPanelTest, GameOverHidesTheHudAndEndsTheFlashing) {
    ASSERT_TRUE(app.StartRun());
    panel->SetIsDoubleJumpScreen(true);
    play->SetPlayState(PlayState::GAMEOVER);
    EXPECT_FALSE(panel->gameObject().activeSelf());
    const engine::Sprite* shown = screenSprite();
    // Ten frames would hold three flips, at 3, 6 and 9. That is an odd number, so a routine still
    // running would leave the other picture showing.
    app.Step(10);
    EXPECT_EQ(screenSprite(), shown) << "the flashing ended with the hidden panel";
}

TEST_F(PlayPanelTest, TheBestLabelKeepsTheBestStoredBeforeTheRun) {
    // Stored before StartRun, because the label is to show the best as it stood when the run
    // began.
    manager().SetData(CustomEnum::GameDataKey::BEST_SCORE, "12");
    ASSERT_TRUE(app.StartRun());
    app.Step(1);
    ScoreUI& score = *panel->m_scoreUI;
    EXPECT_EQ(score.m_bestText->text(), "BEST 12");
    EXPECT_EQ(score.m_scoreText->text(), "0");
    // 10 + 3 = 13 beats the stored 12, so the save succeeds, yet the label must still read 12 a
    // frame later.
    play->PlusScore(10);
    play->PlusScore(3);
    EXPECT_EQ(score.m_scoreText->text(), "13");
    EXPECT_TRUE(play->SaveBestScore());
    app.Step(1);
    EXPECT_EQ(score.m_bestText->text(), "BEST 12");
}
