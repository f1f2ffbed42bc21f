/*
 * Puts one HomeUI on an element of an otherwise empty canvas and follows it frame by frame: the
 * positions it stores, its rest until SetMove, the curve-driven rise and the hiding at the end.
 */
#include "screens/home/home_ui.h"

#include <gtest/gtest.h>

#include "platform/core/animation_curve.h"
#include "platform/scene/game_object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_builder.h"
#include "support/test_engine.h"

using test_support::TestEngine;

TEST(HomeUI, SlidesUpByItsPositionTimesTheCurveEachFrameAndHidesAfterHalfASecond) {
    TestEngine engine;
    engine::GameObject& canvas = engine::ui::MakeCanvas(engine.EmptyScene(), "Canvas", 0);
    engine::GameObject& element = engine::ui::MakeNode(canvas, "Title", {.position = {40, 300}});
    auto& slide = element.AddComponent<HomeUI>();
    slide.m_animCurve = engine::AnimationCurve::Linear(0, 0.1f, 1, 0.2f);
    engine.Step();
    // Both stored points have x = 0 although the element sits at x = 40, so the slide must write y
    // alone to keep its column.
    EXPECT_EQ(slide.m_initPos, (engine::Vector2{0, 300}));
    EXPECT_EQ(slide.m_targetPos, (engine::Vector2{0, 568}));
    engine.Step(10);
    EXPECT_EQ(slide.m_tr->anchoredPosition, (engine::Vector2{40, 300})) << "it rests until it is set moving";

    slide.SetMove();
    engine.Step();
    EXPECT_NEAR(slide.m_tr->anchoredPosition.y, 300 + 300 * 0.1f, 1e-3f)
        << "y0 times f(0) on the first frame";
    EXPECT_EQ(slide.m_tr->anchoredPosition.x, 40) << "only the height changes";
    // That makes 29 moving frames, just short of the 30 in half a second; three more bring it to
    // 32.
    engine.Step(28);
    EXPECT_TRUE(element.activeSelf());
    engine.Step(3);
    EXPECT_FALSE(element.activeSelf()) << "hidden just after half a second";
    EXPECT_FALSE(slide.m_isMove);
}
