/*
 * Checks the popup that marks a double-jump landing: it appears one unit above the given place,
 * plays its animation a single time and ends with nothing drawn.
 */
#include "play/plus_score_popup.h"

#include <gtest/gtest.h>

#include "platform/anim/skeleton_animation.h"
#include "platform/scene/game_object.h"
#include "support/test_app.h"

using test_support::TestApp;

TEST(PlusScorePopupTest, ShownOneUnitAboveThePlacePlayedOnceAndGoneWhenItEnds) {
    TestApp app;
    ASSERT_TRUE(app.ReachHome());
    PlayScene& play = *app.play();
    engine::GameObject& popup = *play.m_plusScoreSpine;
    auto& spine = *popup.GetComponent<engine::SkeletonAnimation>();
    EXPECT_FALSE(popup.activeInHierarchy()) << "nothing shows before the first double-jump landing";

    play.ShowPlusScore3({2, 5, 0});
    EXPECT_TRUE(popup.activeInHierarchy());
    EXPECT_EQ(popup.transform().position(), (engine::Vector3{2, 6, 0}));
    EXPECT_EQ(spine.state().currentAnimationName(), "animation");
    EXPECT_FALSE(spine.state().loop());
    // Half a second in, the animation's time is above zero, so the zero read below shows a real
    // restart.
    app.Step(30);
    play.ShowPlusScore3({4, 9, 0});  // a popup still playing starts again from its new place
    EXPECT_EQ(popup.transform().position(), (engine::Vector3{4, 10, 0}));
    EXPECT_EQ(spine.state().time(), 0.0f);

    app.Step(120);
    EXPECT_TRUE(spine.state().IsComplete());
    // Gone is judged by the pose, where a slot may be either hidden or fully transparent.
    for (const auto& slot : spine.pose().slots()) EXPECT_TRUE(!slot.visible || slot.color.a == 0);
}
