/*
 * Renders a skeleton that carries a two-coloured sprite and reads the finished pixels back, to
 * prove that the picture is drawn the right way up and turns with its bone. It needs the headless
 * graphics mode, whose frames can be read after a step.
 */
#include <gtest/gtest.h>

#include "platform/anim/skeleton_animation.h"
#include "platform/anim/skeleton_builder.h"
#include "platform/core/image.h"
#include "platform/render/assets.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "support/test_engine.h"

using namespace engine;
using test_support::TestEngine;

namespace {

TEST(SkeletonPixelsTest, ASpriteAttachmentLandsOnScreenUpright) {
    TestEngine headless(GraphicsMode::Headless);
    Scene& scene = headless.EmptyScene();
    scene.CreateObject("camera").AddComponent<Camera>();
    // 20 × 20 pixels, red above green: 0.2 × 0.2 units at 100 pixels a unit.
    Image picture(20, 20, Image::Pack(0, 255, 0, 255));
    // Row 0 is the top of the picture, so the first ten rows make the upper half red.
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x) picture.At(x, y) = Image::Pack(255, 0, 0, 255);
    const Sprite& sprite = headless->assets().AddSprite("flag", picture);

    SkeletonBuilder b;
    b.Bone("root");
    b.Bone("pole", "root", {1, 2});
    b.Slot("flag", "pole", &sprite);
    // One key at time 0 turns the bone at once, so a single step is enough to show it.
    b.Clip("upsideDown", 1).Rotate("pole", {{0, 180}});
    auto& skeleton = scene.CreateObject("flag").AddComponent<SkeletonAnimation>(b.Build());
    headless.Step();

    // The world origin is at the screen's centre (320, 568), y down: the pole is at (420, 368).
    auto image = headless->graphics().ReadPixels();
    ASSERT_TRUE(image);
    // The sprite covers rows 358 to 378 around its centre at 368. Rows 363 and 373 lie in the
    // middle of its two halves, away from edges and the colour seam, and row 380 is just outside.
    EXPECT_EQ(image->At(420, 363), Image::Pack(255, 0, 0, 255));
    EXPECT_EQ(image->At(420, 373), Image::Pack(0, 255, 0, 255));
    EXPECT_EQ(Image::R(image->At(420, 380)) + Image::G(image->At(420, 380)), 0) << "nothing below the sprite";

    skeleton.state().SetAnimation(0, "upsideDown", false);
    headless.Step();
    image = headless->graphics().ReadPixels();
    // The half turn about the sprite's centre keeps it in place and swaps the colours.
    EXPECT_EQ(image->At(420, 363), Image::Pack(0, 255, 0, 255));
    EXPECT_EQ(image->At(420, 373), Image::Pack(255, 0, 0, 255));
}

}  // namespace
