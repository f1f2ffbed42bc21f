#include <gtest/gtest.h>

#include "platform/core/image.h"
#include "platform/fx/particle_system.h"
#include "platform/render/assets.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "support/test_engine.h"

using namespace engine;
using test_support::TestEngine;

namespace {

struct BlendCase {
    bool whiteSprite;  // else a flat square
    BlendMode blend;
    float alpha;
    int r, b;  // expected red and blue where the particle lies over the dark blue background
};

class ParticlePixelsTest : public ::testing::TestWithParam<BlendCase> {};

TEST_P(ParticlePixelsTest, AParticleLandsOnScreenWhereItIsAndBlendsAsAsked) {
    const BlendCase& c = GetParam();
    TestEngine headless(GraphicsMode::Headless);
    Scene& scene = headless.EmptyScene();
    scene.CreateObject("camera").AddComponent<Camera>().backgroundColor = {0, 0, 0.5f, 1};
    ParticleSystem::Settings s;
    s.playOnAwake = false;
    s.startSpeed = 0;
    s.startSize = 0.5f;
    s.startRotation = 45;  // a diamond: SDL draws it as triangles, never as a filled rectangle
    s.startColor = Color{1, 0, 0, c.alpha};
    s.blendMode = c.blend;
    if (c.whiteSprite) s.sprite = &headless->assets().AddSprite("white", Image(8, 8, 0xFFFFFFFF));
    GameObject& o = scene.CreateObject("fx");
    o.transform().SetLocalPosition({1, 2, 0});
    o.AddComponent<ParticleSystem>(s).Emit(1);
    headless.Step();

    auto image = headless->graphics().ReadPixels();
    ASSERT_TRUE(image);
    // 100 pixels a unit, the world origin at the screen's centre (320, 568), y down.
    uint32_t inside = image->At(420, 368), outside = image->At(420, 420);
    EXPECT_NEAR(Image::R(inside), c.r, 2);
    EXPECT_EQ(Image::G(inside), 0);
    EXPECT_NEAR(Image::B(inside), c.b, 2);
    EXPECT_EQ(Image::R(outside), 0);
    EXPECT_NEAR(Image::B(outside), 127, 1);
}

INSTANTIATE_TEST_SUITE_P(Blends, ParticlePixelsTest,
                         ::testing::Values(BlendCase{true, BlendMode::Alpha, 1, 255, 0},
                                           BlendCase{true, BlendMode::Alpha, 0.5f, 128, 63},
                                           BlendCase{false, BlendMode::Alpha, 0.5f, 128, 63},
                                           BlendCase{true, BlendMode::Additive, 1, 255, 127}));

}  // namespace
