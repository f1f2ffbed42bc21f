/*
 * Drives the home panel inside a running game and checks its badge, the screens its buttons open,
 * the start sequence, the click sound and the logged events. The fixture steps the game until the
 * play scene exists, sets the badge state on the GameManager, goes on to the home screen and only
 * then fills in the panel pointer, so a fixture test has to call Open before it touches home.
 * Buttons are pressed through the scene or handed by name to OnTouchButton, and timing is checked
 * by counting frames.
 */
#include "screens/home/home_panel.h"

#include <gtest/gtest.h>

#include "platform/anim/skeleton_graphic.h"
#include "platform/scene/game_object.h"
#include "screens/home/home_ui.h"
#include "screens/more_games/our_games_ui.h"
#include "screens/tip/tip_popup.h"
#include "support/screen_probe.h"
#include "support/test_app.h"
#include "widgets/popup_curve.h"

using CustomEnum::OurGamesState;
using CustomEnum::PlayState;
using test_support::AnalyticsEvents;
using test_support::Press;
using test_support::TestApp;

namespace {

struct HomePanelTest : ::testing::Test {
    TestApp app;
    HomePanel* home = nullptr;

    /// Runs start-up up to the play scene's first frame, with the more-games badge state given.
    void Open(OurGamesState badge = OurGamesState::NONE) {
        ASSERT_TRUE(app.StepUntil([&] { return app.play() != nullptr; }));
        manager().SetOurGamesState(badge);
        ASSERT_TRUE(app.ReachHome());
        home = app.play()->m_homePanel;
    }
    GameManager& manager() { return GameManager::Instance(); }
    // The panel's parent, so that a search for a button also takes in what stands beside the
    // panel.
    engine::GameObject& screens() { return home->gameObject().transform().parent()->gameObject(); }
    engine::AnimationState& badge() { return home->m_ourGamesIcon->state(); }
};

}  // namespace

TEST(HomePanel, TheBadgeFollowsTheStateOfOurGames) {
    struct Case {
        OurGamesState state;
        const char* animation;
        bool loop;
    };
    for (const Case& c : {Case{OurGamesState::NEW, "new", true}, Case{OurGamesState::BANG, "bang", true},
                          Case{OurGamesState::NONE, "none", false}}) {
        // The app lives inside the loop body, so it is gone before the next case builds its own. A
        // fixture app would still be running here, which is why this is a plain TEST.
        TestApp fresh;
        ASSERT_TRUE(fresh.StepUntil([&] { return fresh.play() != nullptr; }));
        GameManager::Instance().SetOurGamesState(c.state);
        fresh.Step();
        engine::AnimationState& state = fresh.play()->m_homePanel->m_ourGamesIcon->state();
        EXPECT_EQ(state.currentAnimationName(), c.animation);
        EXPECT_EQ(state.loop(), c.loop) << c.animation;
    }
}

TEST_F(HomePanelTest, OurGamesOpensTheScreenClearsTheBadgeAtOnceAndLogsOneEvent) {
    Open(OurGamesState::BANG);
    test_support::SoundProbe sound(manager());
    ASSERT_TRUE(Press(screens(), "OURGAMES"));
    EXPECT_EQ(sound.Clicks(), 1);
    // No frame is stepped after the press, so the badge must have changed within the press itself.
    EXPECT_EQ(badge().currentAnimationName(), "none");
    EXPECT_FALSE(badge().loop());
    EXPECT_TRUE(home->m_ourGameUI->gameObject().activeInHierarchy());
    EXPECT_EQ(AnalyticsEvents(app.engine()),
              (std::vector<std::string>{test_support::ButtonEvent("home", "home_bt_ourgames")}));
}

TEST_F(HomePanelTest, StartSendsTheElementsAwayAndHidesThePanelTwoSecondsLater) {
    Open();
    ASSERT_TRUE(Press(screens(), "START"));
    EXPECT_EQ(app.play()->GetPlayState(), PlayState::READY);
    EXPECT_FALSE(home->m_startBtnObj->activeSelf());
    for (HomeUI* element : home->m_homeUIArray) EXPECT_TRUE(element->m_isMove);
    app.Step(40);
    for (HomeUI* element : home->m_homeUIArray) EXPECT_FALSE(element->gameObject().activeSelf());
    EXPECT_TRUE(home->gameObject().activeSelf());
    // The checks close in on the last frame: 40 + 79 = 119 frames after the press the panel is
    // still active, and frame 120, two seconds at 60 frames a second, hides it.
    app.Step(79);
    EXPECT_TRUE(home->gameObject().activeSelf());
    app.Step(1);
    EXPECT_FALSE(home->gameObject().activeSelf());
    EXPECT_EQ(app.play()->GetPlayState(), PlayState::PLAY);
}

TEST_F(HomePanelTest, ASecondStartChangesNothing) {
    Open();
    home->OnTouchButton("START");
    app.Step(10);
    home->OnTouchButton("START");
    // By the check 30 frames have passed since the first start and 20 since the second, so a
    // second start that began the wait again would be 10 frames behind.
    app.Step(20);
    EXPECT_EQ(app.play()->GetPlayState(), PlayState::PLAY) << "the first start's timing holds";
}

TEST_F(HomePanelTest, TipOpensThePopupWhoseCloseButtonDropsItAway) {
    Open();
    ASSERT_TRUE(Press(screens(), "TIP"));
    TipPopup& tip = *home->m_tipPopup;
    EXPECT_TRUE(tip.gameObject().activeSelf());
    EXPECT_TRUE(tip.m_popupCurve->m_isOpen);
    app.Step(20);
    ASSERT_TRUE(Press(tip.gameObject(), "CLOSE"));
    app.Step(20);
    EXPECT_FALSE(tip.gameObject().activeSelf()) << "the panel's close hides the whole popup";
}

TEST_F(HomePanelTest, EveryPressClicksAndOnlyOurGamesIsLogged) {
    Open();
    test_support::SoundProbe sound(manager());
    for (const char* name : {"TIP", "SOUND", "", "NOTHING", "START"}) {
        home->OnTouchButton(name);
        EXPECT_EQ(sound.Clicks(), 1) << name;
        // Without this stop the click of the name before could still be counted, and the expected
        // 1 would become 2.
        manager().StopSound();
    }
    Press(home->m_tipPopup->gameObject(), "CLOSE");
    EXPECT_TRUE(AnalyticsEvents(app.engine()).empty());
}
