/*
 * Checks the gauge during a run, where two values must be kept apart: the count of potions, which
 * changes at once, and the drawn bar, which catches up over the following frames. Potions arrive
 * through the play scene, and SetUse spends a full gauge. The last test follows the full-gauge
 * effect, which lives in the world and has to keep its place over a bar that belongs to the
 * screen.
 */
#include "play/potion_gauge_ui.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/fx/particle_system.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_image.h"
#include "play/play_camera.h"
#include "support/test_app.h"

using CustomEnum::PlayState;
using test_support::TestApp;

namespace {

/// The real HUD during a run, its gauge past its first frame.
struct PotionGaugeUITest : ::testing::Test {
    TestApp app;
    PotionGaugeUI* gauge = nullptr;
    void SetUp() override {
        ASSERT_TRUE(app.StartRun());
        gauge = app.play()->m_potionGaugeUI;
    }
    float fill() const { return gauge->m_gaugeImage->fillAmount; }
    // Asks whether the effect is emitting, which says nothing about particles still in the air.
    bool effectOn() const { return gauge->m_maxParticle->isEmitting(); }
    void Potions(int count) {
        for (int i = 0; i < count; ++i) app.play()->PlusGauge();
    }
};

}  // namespace

TEST_F(PotionGaugeUITest, TheFifthPotionFillsTheGaugeAndStartsTheEffectAndASixthOnlyCounts) {
    Potions(4);
    EXPECT_EQ(gauge->GetGaugeValue(), 4);
    EXPECT_FALSE(gauge->IsMax());
    EXPECT_FALSE(effectOn());
    Potions(1);
    EXPECT_TRUE(gauge->IsMax());
    EXPECT_TRUE(effectOn()) << "the effect starts with the fifth potion, not when the bar gets there";
    // A full bar takes 60 frames; the one to spare lets it stop exactly at 1.
    app.Step(61);
    EXPECT_EQ(fill(), 1.0f);
    Potions(1);
    EXPECT_EQ(gauge->GetGaugeValue(), 6);
    EXPECT_TRUE(gauge->IsMax());
    app.Step(30);
    EXPECT_EQ(fill(), 1.0f);
}

TEST_F(PotionGaugeUITest, TheBarFillsAWholeBarASecondAndStopsExactlyAtTheLevel) {
    Potions(1);
    // Six frames at a sixtieth of a second fill a tenth of the bar.
    app.Step(6);
    EXPECT_NEAR(fill(), 0.1f, 1e-4f);
    // 13 frames would make 0.217, past the level of 0.2, so the exact match shows that the fill is
    // cut off at the level.
    app.Step(7);
    EXPECT_EQ(fill(), 0.2f) << "one potion is a fifth of the bar, reached in a fifth of a second";
    Potions(3);
    // From 0.2, thirty frames add 0.5. The four potions set the level at 0.8, which the seven
    // frames after that would overshoot without the cut-off.
    app.Step(30);
    EXPECT_NEAR(fill(), 0.7f, 1e-4f);
    app.Step(7);
    EXPECT_EQ(fill(), 0.8f);
}

TEST_F(PotionGaugeUITest, SetUseOnAGaugeThatIsNotFullChangesNothing) {
    Potions(3);
    app.Step(60);
    gauge->SetUse();
    EXPECT_EQ(gauge->GetGaugeValue(), 3);
    EXPECT_EQ(fill(), 0.6f);
    // 3 + 2 = 5 fills the gauge, which it could not do had SetUse cleared the count.
    Potions(2);
    EXPECT_TRUE(gauge->IsMax()) << "the count went on from where it was";
}

TEST_F(PotionGaugeUITest, SetUseEmptiesAFullGaugeAtOnceAndLosesTheExtraPotions) {
    Potions(7);
    // The bar is only about half full here, while the count of seven is already enough for SetUse
    // to work.
    app.Step(30);  // still filling
    gauge->SetUse();
    EXPECT_FALSE(gauge->IsMax());
    EXPECT_EQ(gauge->GetGaugeValue(), 0);
    EXPECT_EQ(fill(), 0.0f);
    EXPECT_FALSE(effectOn());
    // A fill still running would have reached about 0.08 by now.
    app.Step(5);
    EXPECT_EQ(fill(), 0.0f) << "a fill under way when the gauge was used does not come back";
    Potions(1);
    app.Step(13);
    EXPECT_EQ(gauge->GetGaugeValue(), 1);
    EXPECT_EQ(fill(), 0.2f);
}

TEST_F(PotionGaugeUITest, TheFullGaugeEffectSitsOverTheBarAndLeavesWithTheHud) {
    Potions(5);
    app.Step(2);
    engine::Camera* camera = app.engine().mainCamera();
    auto& bar = *gauge->gameObject().GetComponent<engine::RectTransform>();
    // Compares the middle of the bar, taken from its own rectangle to the canvas, with the
    // effect's world position projected onto the screen. They may differ by less than half a unit
    // on either axis.
    auto overBar = [&] {
        engine::Rect r = bar.rect();
        engine::Vector2 middle = bar.localToCanvas().Apply({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
        engine::Vector2 effect =
            camera->WorldToScreenPoint(gauge->m_maxParticle->transform().position().xy());
        return std::abs(effect.x - middle.x) < 0.5f && std::abs(effect.y - middle.y) < 0.5f;
    };
    EXPECT_TRUE(overBar());
    app.engine().FindObjectOfType<PlayCamera>()->SetEnabled(false);  // the test moves the view itself
    engine::Vector3 eye = camera->transform().position();
    // The view rises (not so far that its bottom box reaches Pello, which would end the run).
    camera->transform().SetPosition({eye.x, eye.y + 1, eye.z});
    // The effect is moved during a frame, so it needs one step to catch up with the camera.
    app.Step(1);
    EXPECT_TRUE(overBar()) << "the effect follows the view like the rest of the HUD";

    app.play()->SetPlayState(PlayState::GAMEOVER);
    EXPECT_FALSE(gauge->m_maxParticle->isActiveAndEnabled()) << "hidden with the HUD, so no longer drawn";
}
