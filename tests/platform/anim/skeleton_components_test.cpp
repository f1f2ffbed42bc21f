/*
 * Drives skeletons through a real engine and checks two things: how far their animation has
 * advanced after a number of steps, and where the quads of their slots land on screen. Each test
 * builds its objects in the fixture's empty scene, hands them the one shared rig, steps the
 * engine, and then reads animation times or the vertices of a freshly drawn frame. A step has to
 * come before the drawing is read, since it is what brings a newly set animation into the pose.
 */
#include <gtest/gtest.h>

#include "platform/anim/skeleton_animation.h"
#include "platform/anim/skeleton_builder.h"
#include "platform/anim/skeleton_graphic.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "support/draw_list_probe.h"
#include "support/test_engine.h"

using namespace engine;
using test_support::TestEngine;

namespace {

/// Two squares of 0.2 units: "red" on the root, "blue" on a bone one unit to the right of it.
std::shared_ptr<const SkeletonData> Rig() {
    SkeletonBuilder b;
    b.Bone("root");
    b.Bone("tip", "root", {1, 0});
    b.Slot("red", "root", Attachment{.size = {0.2f, 0.2f}, .color = {1, 0, 0, 1}});
    b.Slot("blue", "tip", Attachment{.size = {0.2f, 0.2f}, .color = {0, 0, 1, 1}});
    // The turn runs from 0 to 90 degrees over one second, while the clip below needs only a single
    // key at time 0, which holds from the start.
    b.Clip("idle", 1).Rotate("root", {{0, 0}, {1, 90}});
    b.Clip("hideRed", 1).Visible("red", {{0, false}});
    return b.Build();
}

class SkeletonComponentsTest : public ::testing::Test {
protected:
    /// Centres of the quads of the scene drawn as it stands, in screen pixels (y down).
    std::vector<Vector2> QuadCentres() { return test_support::QuadCentres(engine->DrawFrame()); }
    // A quad is six vertices, so the first vertex of each group stands for the whole quad. The
    // rig's red square gives 0 and its blue one 255, which makes the list show both which slots
    // were drawn and in what order.
    std::vector<int> QuadBlues() {
        std::vector<int> blues;
        const auto& v = engine->DrawFrame().vertices();
        for (size_t i = 0; i + 6 <= v.size(); i += 6) blues.push_back(v[i].b);
        return blues;
    }

    // The engine must stay declared before the scene, because members are initialised in this
    // order and the scene is taken from the engine.
    TestEngine engine;
    Scene& scene = engine.EmptyScene();
    std::shared_ptr<const SkeletonData> rig = Rig();
};

TEST_F(SkeletonComponentsTest, SceneSkeletonsPlayOnGameTimeAndInterfaceOnesMayPlayOnRealTime) {
    auto& world = scene.CreateObject("world").AddComponent<SkeletonAnimation>(rig);
    GameObject& canvas = scene.CreateObject("canvas");
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<Canvas>();
    GameObject& iconObject = canvas.CreateChild("icon");
    iconObject.AddComponent<RectTransform>();
    auto& gameTimeIcon = iconObject.AddComponent<SkeletonGraphic>(rig);
    auto& realTimeIcon = canvas.CreateChild("real").AddComponent<SkeletonGraphic>(rig);
    realTimeIcon.useUnscaledTime = true;
    for (AnimationState* s : {&world.state(), &gameTimeIcon.state(), &realTimeIcon.state()})
        s->SetAnimation(0, "idle", true);

    // Fifteen steps make 0.25 seconds, so one step is 1/60 of a second.
    engine.Step(15);
    EXPECT_NEAR(world.state().time(), 0.25f, 1e-4f);
    EXPECT_NEAR(gameTimeIcon.state().time(), 0.25f, 1e-4f);
    // From here game time stands still. The next fifteen steps add 0.25 only to the icon on real
    // time, which ends at 0.25 + 0.25 = 0.5.
    engine->time().SetTimeScale(0);
    engine.Step(15);
    EXPECT_NEAR(world.state().time(), 0.25f, 1e-4f);
    EXPECT_NEAR(gameTimeIcon.state().time(), 0.25f, 1e-4f);
    EXPECT_NEAR(realTimeIcon.state().time(), 0.5f, 1e-4f) << "a paused game still animates its interface";
}

TEST_F(SkeletonComponentsTest, SceneSkeletonsDrawAtTheirObjectsPlacementInSlotOrder) {
    scene.CreateObject("camera").AddComponent<Camera>();
    GameObject& o = scene.CreateObject("pello");
    o.transform().SetLocalPosition({0, 2, 0});
    // The quarter turn takes the tip's offset (1, 0) to (0, 1). The root is at (0, 2), so the tip
    // is at (0, 3), and the rows are 568 − 200 = 368 and 568 − 300 = 268.
    o.transform().SetLocalRotation(90);
    auto& skeleton = o.AddComponent<SkeletonAnimation>(rig);
    engine.Step();
    // 100 pixels a unit, the world origin at the screen's centre (320, 568), y down.
    auto centres = QuadCentres();
    ASSERT_EQ(centres.size(), 2u);
    EXPECT_NEAR(centres[0].x, 320, 0.01f);
    EXPECT_NEAR(centres[0].y, 368, 0.01f);
    EXPECT_NEAR(centres[1].x, 320, 0.01f) << "the tip is one unit along the turned root: straight up";
    EXPECT_NEAR(centres[1].y, 268, 0.01f);
    EXPECT_EQ(QuadBlues(), (std::vector<int>{0, 255}));

    skeleton.state().SetAnimation(0, "hideRed", false);
    engine.Step();
    EXPECT_EQ(QuadBlues(), (std::vector<int>{255})) << "a hidden slot draws nothing";
}

TEST_F(SkeletonComponentsTest, InterfaceSkeletonsDrawFromTheirRectanglesPivotInPixels) {
    GameObject& canvas = scene.CreateObject("canvas");
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<Canvas>();
    GameObject& icon = canvas.CreateChild("icon");
    // The anchor is the middle of the 640 × 1136 canvas, (320, 568). The offset (100, 50) brings
    // the pivot to (420, 618).
    icon.AddComponent<RectTransform>().Place({0.5f, 0.5f}, {100, 50}, {200, 200}, {0, 0});
    auto& graphic = icon.AddComponent<SkeletonGraphic>(rig);
    graphic.pixelsPerUnit = 50;
    engine.Step();
    // The pivot is the rectangle's lower-left corner at canvas (420, 618): device y 1136 − 618.
    auto centres = QuadCentres();
    ASSERT_EQ(centres.size(), 2u);
    EXPECT_NEAR(centres[0].x, 420, 0.01f);
    EXPECT_NEAR(centres[0].y, 518, 0.01f);
    // The tip is one unit to the right, 50 pixels at this scale: 420 + 50 = 470.
    EXPECT_NEAR(centres[1].x, 470, 0.01f);
    EXPECT_NEAR(centres[1].y, 518, 0.01f);
    const auto& v = engine->DrawFrame().vertices();
    EXPECT_NEAR(v[1].x - v[0].x, 10, 0.01f) << "0.2 units at 50 pixels a unit";
}

}  // namespace
