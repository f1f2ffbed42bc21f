/*
 * Follows a PopupCurve panel as it rises from below the screen on activation and drops back before
 * it is deactivated. Each move takes 0.3 s of real time, about 18 frames, and the tests count
 * frames to tell a full move from one that was cut short or resumed. The flags m_isOpen and
 * m_isClose tell which move is under way or waiting, and a close has to wait for an opening to
 * end.
 */
#include "widgets/popup_curve.h"

#include <gtest/gtest.h>

#include "platform/core/animation_curve.h"
#include "platform/core/time.h"
#include "platform/scene/game_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_builder.h"
#include "support/test_engine.h"

using engine::AnimationCurve;
using test_support::TestEngine;

namespace {

// Linear curves make the travel equal to the elapsed fraction.
struct PopupCurveTest : ::testing::Test {
    TestEngine engine;
    // The canvas and layer are built from the engine, so they must stay declared after it.
    engine::GameObject& canvas = engine::ui::MakeCanvas(engine.EmptyScene(), "Canvas", 0);
    engine::GameObject& layer = engine::ui::MakeStretched(canvas, "Layer");

    // The activation at the end is the component's first. Unless awakeActive is set it leaves the
    // panel hidden, so a test must activate the panel once more to open it.
    PopupCurve& MakePanel(bool hidesParent = false, bool awakeActive = false) {
        engine::GameObject& node = engine::ui::MakeNode(layer, "Panel", {.size = {400, 400}});
        node.SetActive(false);  // fields are set before it comes to life, as in a scene
        auto& popup = node.AddComponent<PopupCurve>();
        popup.m_animCurve = {AnimationCurve::Linear(0, 0, 1, 1), AnimationCurve::Linear(0, 0, 1, 1)};
        popup.m_isParentFalse = hidesParent;
        popup.m_isAwakeActive = awakeActive;
        node.SetActive(true);
        return popup;
    }
    static float Y(const PopupCurve& popup) { return popup.m_tr->anchoredPosition.y; }
};

}  // namespace

TEST_F(PopupCurveTest, IsHiddenWhenCreatedUnlessItStaysShown) {
    PopupCurve& hidden = MakePanel(false, false);
    EXPECT_FALSE(hidden.gameObject().activeSelf());
    EXPECT_FALSE(hidden.m_isOpen);
    PopupCurve& shown = MakePanel(false, true);
    EXPECT_TRUE(shown.gameObject().activeSelf());
    EXPECT_TRUE(shown.m_isOpen) << "a panel shown from the start opens like any other";
    // No frame has run yet: the activation itself puts the panel at its start, one screen height
    // below its resting place at 0.
    EXPECT_EQ(Y(shown), -1136);
}

TEST_F(PopupCurveTest, OpensFromBelowInThreeTenthsOfRealTimeEvenWhileThePauseHoldsGameTime) {
    engine->time().SetTimeScale(0);
    PopupCurve& popup = MakePanel();
    popup.gameObject().SetActive(true);
    EXPECT_EQ(Y(popup), -1136);
    engine.Step();
    EXPECT_EQ(Y(popup), -1136) << "the first frame samples the curve at 0";
    engine.Step();
    // One frame of travel is 1136 / 18, about 63, so the panel stands near -1073.
    EXPECT_NEAR(Y(popup), -1136 + 1136 * (1.0f / 60) / 0.3f, 0.01f);
    // Frame n samples the time (n - 1) / 60. Frame 17 is at 0.267 s, still short of the end, and
    // frame 19 reaches 0.3 s.
    engine.Step(15);
    EXPECT_TRUE(popup.m_isOpen);
    EXPECT_LT(Y(popup), 0) << "the last sample lies below the resting place";
    engine.Step(2);
    EXPECT_FALSE(popup.m_isOpen);
    EXPECT_EQ(popup.m_tr->anchoredPosition, (engine::Vector2{0, 0}));
}

TEST_F(PopupCurveTest, ACloseAskedForDuringTheOpeningWaitsForItThenRunsInFull) {
    PopupCurve& popup = MakePanel();
    popup.gameObject().SetActive(true);
    engine.Step(6);  // 0.1 s into the opening
    popup.ClosePopup();
    engine.Step(11);
    EXPECT_TRUE(popup.m_isOpen) << "the opening is not cut short";
    int frames = 0;
    while (popup.m_isOpen) engine.Step(), ++frames;
    // 17 frames of the opening have run, so at most two are left.
    EXPECT_LE(frames, 2);
    EXPECT_EQ(Y(popup), 0) << "it reached its place before the closing began";
    engine.Step(10);
    EXPECT_TRUE(popup.gameObject().activeSelf());
    EXPECT_LT(Y(popup), 0);
    // The limit of 60 ends the loop if the panel never hides. With the 10 frames before it, the
    // closing must take 17 to 20 frames.
    frames = 0;
    while (popup.gameObject().activeSelf() && frames < 60) engine.Step(), ++frames;
    EXPECT_GE(frames, 7);
    EXPECT_LE(frames, 10);
    EXPECT_FALSE(popup.m_isClose);
    EXPECT_EQ(Y(popup), -1136) << "back where the next opening starts";
}

TEST_F(PopupCurveTest, TheDropCoversTheRenderedScreenHeight) {
    engine->SetResolution(640, 1400);
    PopupCurve& popup = MakePanel();
    popup.gameObject().SetActive(true);
    engine.Step(20);
    popup.ClosePopup();
    engine.Step(5);
    // The timer is read before the step because a frame places the panel by the time reached so
    // far and advances the timer afterwards. At 0.1 s the panel would be a third of the way down,
    // near -467.
    const float timer = popup.m_moveTimer;
    engine.Step();
    EXPECT_NEAR(Y(popup), -1400 * timer / 0.3f, 0.01f);
}

TEST_F(PopupCurveTest, OnlyAPanelSetToDoSoHidesItsParentWhenClosed) {
    for (bool hidesParent : {false, true}) {
        // Shown again for each pass, so that neither depends on what the other did to the layer.
        layer.SetActive(true);
        PopupCurve& popup = MakePanel(hidesParent);
        popup.gameObject().SetActive(true);
        engine.Step(20);
        // Raising the flag is enough to start the closing; the component picks it up on a later
        // frame.
        popup.m_isClose = true;
        engine.Step(20);
        EXPECT_FALSE(popup.gameObject().activeSelf()) << hidesParent;
        EXPECT_EQ(layer.activeSelf(), !hidesParent);
    }
}

TEST_F(PopupCurveTest, APanelHiddenMidwayOpensFromTheBottomAgain) {
    PopupCurve& popup = MakePanel();
    popup.gameObject().SetActive(true);
    // The tenth frame samples 0.15 s, half of the way up.
    engine.Step(10);
    popup.gameObject().SetActive(false);
    popup.gameObject().SetActive(true);
    engine.Step();
    EXPECT_EQ(Y(popup), -1136);
    // 17 frames since the second activation: an opening that went on from the old timer would have
    // ended by now.
    engine.Step(16);
    EXPECT_TRUE(popup.m_isOpen) << "a full opening follows";
}

TEST_F(PopupCurveTest, APanelShownAgainMidCloseOpensAndStaysOpen) {
    for (bool hideFirst : {true, false}) {
        PopupCurve& popup = MakePanel();
        popup.gameObject().SetActive(true);
        engine.Step(20);
        popup.ClosePopup();
        engine.Step(5);
        if (hideFirst) {
            popup.gameObject().SetActive(false);  // hidden by its screen mid-close
            popup.gameObject().SetActive(true);
        } else {
            popup.ShowPopup();  // shown again while still closing
        }
        // Long enough for the rest of the closing and a whole opening, so a close request left
        // over from before would have hidden the panel by the check.
        engine.Step(60);
        EXPECT_TRUE(popup.gameObject().activeSelf()) << hideFirst;
        EXPECT_EQ(Y(popup), 0) << hideFirst;
    }
}

TEST_F(PopupCurveTest, APanelWithAnInputGroupTakesInputOnlyOnceItHasArrived) {
    PopupCurve& popup = MakePanel();
    auto& group = popup.gameObject().AddComponent<engine::CanvasGroup>();
    popup.m_inputGroup = &group;
    popup.gameObject().SetActive(true);
    engine.Step(17);
    EXPECT_TRUE(popup.m_isOpen);
    EXPECT_FALSE(group.interactable) << "still rising";
    engine.Step(2);
    EXPECT_FALSE(popup.m_isOpen);
    EXPECT_TRUE(group.interactable);

    popup.ShowPopup();  // opened afresh while shown
    EXPECT_FALSE(group.interactable);
    popup.ClosePopup();
    // The close waits for the opening just begun, and 60 frames cover both moves. The panel is
    // then hidden, which makes the next SetActive a real activation.
    engine.Step(60);
    popup.gameObject().SetActive(true);
    EXPECT_FALSE(group.interactable) << "every opening holds the buttons again";
}
