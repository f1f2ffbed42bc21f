/*
 * Checks that a frame runs its renderers only when its picture is wanted, and that a picture asked
 * for explicitly is drawn even so. A counting renderer in a scene with a camera shows how often
 * drawing happened, both during ordinary steps and after a direct request.
 */
#include <gtest/gtest.h>

#include "platform/core/image.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/world_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "support/test_engine.h"

using namespace engine;
using test_support::TestEngine;

namespace {

// Counts its calls and draws one untextured white sprite, whose two triangles give the six
// vertices expected below.
class DrawCounter : public WorldRenderer {
public:
    int draws = 0;
    void Draw(WorldDrawContext& context) override {
        ++draws;
        context.DrawSprite(nullptr, {0, 0}, 0, {1, 1}, Color::White());
    }
};

}  // namespace

TEST(FrameDrawing, OnlyFramesThatAreShownAreDrawn) {
    struct Case {
        GraphicsMode mode;
        bool rasterize;
        int drawsPerFrame;
    } cases[] = {
        {GraphicsMode::Headless, true, 1},
        {GraphicsMode::Headless, false, 0},
        {GraphicsMode::Null, true, 0},
    };
    for (const Case& c : cases) {
        TestEngine engine(c.mode);
        engine->SetRasterize(c.rasterize);
        Scene& scene = engine.EmptyScene();
        scene.CreateObject("camera").AddComponent<Camera>();
        auto& counter = scene.CreateObject("shape").AddComponent<DrawCounter>();
        // Three steps give 3 draws where the frame is shown and 0 where it is not. The explicit
        // DrawFrame then adds exactly one in each case, for example from 0 to 1 in Null mode.
        engine.Step(3);
        EXPECT_EQ(counter.draws, 3 * c.drawsPerFrame) << int(c.mode) << c.rasterize;

        // A picture asked for draws the scene as it stands, whatever the frames do.
        EXPECT_EQ(engine->DrawFrame().vertices().size(), 6u);
        EXPECT_EQ(counter.draws, 3 * c.drawsPerFrame + 1);
    }
}

TEST(FrameDrawing, AScreenshotOfAnUndrawnRunShowsTheSceneAsItStands) {
    TestEngine engine(GraphicsMode::Headless);
    engine->SetRasterize(false);
    Scene& scene = engine.EmptyScene();
    scene.CreateObject("camera").AddComponent<Camera>().backgroundColor = {0, 0, 1, 1};
    scene.CreateObject("shape").AddComponent<DrawCounter>();
    engine.Step();
    // With rasterizing off, the step has drawn nothing, so this call must draw the scene itself
    // before the pixels are read back.
    engine->RasterizeFrame();
    std::optional<Image> image = engine->graphics().ReadPixels();
    ASSERT_TRUE(image);
    EXPECT_EQ(image->At(320, 568), Image::Pack(255, 255, 255, 255)) << "the white square at the world origin";
    EXPECT_EQ(image->At(10, 10), Image::Pack(0, 0, 255, 255)) << "the camera's background around it";
}
