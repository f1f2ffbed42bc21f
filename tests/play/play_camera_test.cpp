/*
 * Checks the camera's two movements, the follow after a landing and the zoom at game over, and
 * where its game-over boxes sit. Each movement is started by one call, SetMove or SetGameOver, and
 * then advances with the engine's frames until its flag drops. The follow tests first let any
 * running follow finish and then place the camera by hand, so that distances and frame counts are
 * known.
 */
#include <gtest/gtest.h>

#include "platform/physics/box_collider_2d.h"
#include "platform/render/camera.h"
#include "play/play_world_fixture.h"

namespace {
// A follow puts the view's centre this far above Pello: half the view less one carpet step (3.68).
constexpr float kAbove = Config::SCREEN_HALF_RECT_Y - Config::CARPET_Y;

struct PlayCameraTest : test_support::PlayWorldTest {
    void SetUp() override {
        PlayWorldTest::SetUp();
        // The view is moved by hand away from Pello: its boxes must not end the run and frame it.
        pello->m_boxCollider->SetEnabled(false);
    }
    PlayCamera& camera() { return *pello->m_playCamera; }
    engine::Transform& tr() { return camera().transform(); }
    float Y() { return tr().position().y; }
    void PutAt(float y) {
        engine::Vector3 p = tr().position();
        tr().SetPosition({p.x, y, p.z});
    }
    void SettleFollow() {
        // Without this wait, a follow still under way would move the camera off the height set by
        // PutAt.
        ASSERT_TRUE(app.StepUntil([&] { return !camera().isMove(); }, 60));
    }
};
}  // namespace

TEST_F(PlayCameraTest, TheBoxesSitOnTheBottomEdgeAndJustOutsideTheSides) {
    ASSERT_FLOAT_EQ(manager().ScreenRectX(), 6.4f);
    const auto& boxes = camera().m_gameOverTr;
    EXPECT_EQ(boxes[0]->localPosition(), (engine::Vector3{0, -5.68f, 0}));
    // The view is 6.4 wide, so its sides are 3.2 from the middle and these boxes are centred 0.8
    // beyond them.
    EXPECT_FLOAT_EQ(boxes[1]->localPosition().x, -4.0f);
    EXPECT_FLOAT_EQ(boxes[2]->localPosition().x, 4.0f);
    EXPECT_EQ(boxes[1]->localPosition().y, 0);
    EXPECT_EQ(boxes[0]->gameObject().tag(), "GAMEOVER_BOX");
    EXPECT_EQ(boxes[1]->gameObject().tag(), "GAMEOVER_BOX_SIDE");
    EXPECT_EQ(boxes[2]->gameObject().tag(), "GAMEOVER_BOX_SIDE");
    EXPECT_FLOAT_EQ(tr().position().x, 3.2f) << "the view spans world x 0 to the screen's width";
}

TEST_F(PlayCameraTest, ALowerTargetIsIgnoredAndOneAtTheCameraEndsNextFrame) {
    SettleFollow();
    PutAt(kAbove);
    // This asks for -1 + 3.68 = 2.68, below the camera's 3.68, and the camera must not go down.
    camera().SetMove(-1);
    EXPECT_FALSE(camera().isMove());
    app.Step();
    EXPECT_EQ(Y(), kAbove);

    camera().SetMove(0);  // a landing at 0 asks for exactly where the camera is
    EXPECT_TRUE(camera().isMove());
    app.Step();
    EXPECT_FALSE(camera().isMove());
    EXPECT_EQ(Y(), kAbove);
}

TEST_F(PlayCameraTest, TheFollowClimbsAtEightAndStopsExactlyOnTarget) {
    SettleFollow();
    PutAt(kAbove);
    camera().SetMove(2.1f);  // 2.1 up: not a whole number of frames
    float target = 2.1f + kAbove;
    float last = Y();
    int frames = 0;
    while (camera().isMove() && frames < 60) {
        app.Step();
        ++frames;
        EXPECT_LE(Y(), target);
        // The last frame is left out because it covers only the rest: 15 full frames climb 2.0 and
        // the sixteenth adds the remaining 0.1.
        if (camera().isMove()) {
            EXPECT_NEAR(Y() - last, 8.0f / 60.0f, 1e-4f);
        }
        last = Y();
    }
    EXPECT_EQ(Y(), target);
    EXPECT_EQ(frames, 16) << "2.1 at 8 a second is 15.75 frames";
}

TEST_F(PlayCameraTest, ANewTargetWhileGlidingReplacesTheOldOne) {
    SettleFollow();
    PutAt(kAbove);
    camera().SetMove(4);
    app.Step(2);
    // After two frames the camera is near 3.95, still below the new target of 4.68, so the glide
    // goes on upward and ends there instead of at 7.68.
    camera().SetMove(1);
    SettleFollow();
    EXPECT_EQ(Y(), 1 + kAbove);
}

TEST_F(PlayCameraTest, TheGameOverFramingZoomsOutToNinePointEightEvenWhenTheCurveFallsShort) {
    SettleFollow();
    engine::Vector3 start = tr().position();
    // A curve that ends at 0.5 separates the two results: the height stops where the curve does,
    // while the size must still reach 9.8.
    camera().m_animCurve = engine::AnimationCurve::Linear(0, 0, 1, 0.5f);
    camera().SetGameOver(10);
    int frames = 0;
    while (camera().isGameover() && frames < 90) {
        app.Step();
        ++frames;
    }
    EXPECT_NEAR(frames, 61, 1) << "the frame that starts a second in ends it";
    EXPECT_EQ(camera().m_camera->orthographicSize, 9.8f);
    // The height aimed for is 21.36. From a start at 3.68, for example, half the way would be
    // 12.52.
    float goal = 10 + 11.36f;
    EXPECT_NEAR(Y(), start.y + (goal - start.y) * 0.5f, 0.01f) << "half way, as far as the curve goes";
    EXPECT_EQ(tr().position().x, start.x);
}
