/*
 * Follows one cloud through its cycle: it starts beyond the right edge, drifts left, and on
 * crossing a line on the left starts over with a new speed at a height measured from the view's
 * bottom. The fixture supplies the camera, so the view moves only when a test raises it. Each test
 * steps one frame first, letting the cloud take its starting state before anything is changed.
 */
#include "play/cloud.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "base/game_manager.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "support/test_app.h"

using test_support::TestApp;

namespace {

/// A cloud of our own in the play scene, under a parent at world x 0, watched by a stand-in camera
/// that only the test moves.
struct CloudTest : ::testing::Test {
    TestApp app;
    engine::Transform* camera = nullptr;
    Cloud* cloud = nullptr;
    void SetUp() override {
        ASSERT_TRUE(app.ReachHome());
        engine::Scene& scene = app.play()->gameObject().scene();
        camera = &scene.CreateObject("TestCamera").transform();
        // A centre of 5.68 puts the view's bottom at 0, so the cloud's height of 7 is also its
        // distance above the bottom.
        camera->SetPosition({3.2f, 5.68f, -10});
        engine::GameObject& object = scene.CreateObject("TestClouds").CreateChild("Cloud");
        object.transform().SetPosition({1, 7, 0});
        cloud = &object.AddComponent<Cloud>();
        // Camera and height must both be set before the first step, when the cloud measures one
        // against the other.
        cloud->m_cameraTr = camera;
    }
    engine::Vector3 at() const { return cloud->transform().position(); }
    void RaiseCamera(float by) {
        engine::Vector3 p = camera->position();
        camera->SetPosition({p.x, p.y + by, p.z});
    }
    /// One frame from just short of the start-over line.
    void CrossTheLeftLine() {
        engine::Vector3 p = cloud->transform().localPosition();
        // The line is at local x -2; stopping 0.0001 short lets a single frame's drift cross it
        // without waiting for the whole journey.
        cloud->transform().SetLocalPosition({-1.9999f, p.y, p.z});
        app.Step(1);
    }
};

}  // namespace

TEST_F(CloudTest, ItStartsBeyondTheRightEdgeAtItsOwnHeightAndDriftsLeft) {
    app.Step(1);
    const float right = GameManager::Instance().ScreenRectX() + 2.0f;
    EXPECT_NEAR(at().x, right - cloud->speed() / 60.0f, 1e-4f);
    EXPECT_EQ(at().y, 7.0f) << "placed at 7 with the view's bottom at 0: 7 above it";
    app.Step(60);
    // The start position minus 61 frames of drift, counting the first step; the tolerance is
    // looser because rounding adds up.
    EXPECT_NEAR(at().x, right - cloud->speed() * 61.0f / 60.0f, 1e-3f);
}

TEST_F(CloudTest, ItKeepsItsWorldHeightAsTheViewClimbsUntilItStartsOverAboveTheNewBottom) {
    app.Step(1);
    RaiseCamera(10);
    app.Step(30);
    EXPECT_EQ(at().y, 7.0f) << "between start-overs the cloud sinks with the world";
    CrossTheLeftLine();
    // Exact, since the frame that starts the cloud over does not also move it.
    EXPECT_EQ(at().x, GameManager::Instance().ScreenRectX() + 2.0f);
    // The bottom is now at 10, and the cloud keeps its distance of 7 above it: 10 + 7 = 17.
    EXPECT_NEAR(at().y, 17.0f, 1e-4f);
}

TEST_F(CloudTest, EveryStartOverDrawsANewSpeedWithinItsBounds) {
    app.Step(1);
    float lowest = 1, highest = 0;
    for (int i = 0; i < 40; ++i) {
        CrossTheLeftLine();
        EXPECT_GE(cloud->speed(), Cloud::MIN_SPEED);
        EXPECT_LE(cloud->speed(), Cloud::MAX_SPEED);
        lowest = std::min(lowest, cloud->speed());
        highest = std::max(highest, cloud->speed());
    }
    EXPECT_GT(highest - lowest, 0.2f) << "speeds vary from one crossing to the next";
}
