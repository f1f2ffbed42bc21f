/*
 * Reads rendered pixels to find out where the world shows through the result screen. The fixture
 * opens the screen for a new best with a carpet visible in the world. Each test then moves that
 * carpet behind a chosen area and away again, and counts the pixels that changed.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "base/game_manager.h"
#include "platform/core/image.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/scene/game_object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_builder.h"
#include "play/carpet.h"
#include "play/carpet_root.h"
#include "screens/result/game_over_ui.h"
#include "support/canvas_area.h"
#include "support/test_app.h"

namespace {

using CustomEnum::PlayState;
using test_support::Area;
using test_support::CanvasArea;
using test_support::TestApp;

// Areas have y pointing up while image rows run downwards, so y is flipped: in an image 1000 high,
// an area from 0 to 150 covers rows 850 to 999. Limits are clamped to the image, and both images
// must have the same size.
int DifferingPixels(const engine::Image& a, const engine::Image& b, const Area& area) {
    int count = 0;
    for (int y = std::max(0, int(a.height - area.max.y)); y < std::min(a.height, int(a.height - area.min.y));
         ++y)
        for (int x = std::max(0, int(area.min.x)); x < std::min(a.width, int(area.max.x)); ++x)
            count += a.At(x, y) != b.At(x, y);
    return count;
}

struct ResultScreenTest : ::testing::Test {
    TestApp app{engine::GraphicsMode::Headless};
    PlayScene* play = nullptr;
    Carpet* carpet = nullptr;

    void SetUp() override {
        ASSERT_TRUE(app.ReachHome());
        play = app.play();
        play->SetPlayState(PlayState::READY);  // the carpets are shown one by one
        carpet = play->m_carpetRoot->GetCarpet(3);
        // The carpet must already be visible, or moving it could change no pixel.
        ASSERT_TRUE(app.StepUntil([&] { return carpet->m_carpetImageObj->activeSelf(); }, 60));
        GameManager::Instance().SetData(CustomEnum::GameDataKey::BEST_SCORE, "7");
        play->m_gameOverUI->ShowGameOverUI("7", true);
        app.Step(30);  // the screen has risen and settled
    }

    /// How many pixels of `area` change when a carpet hanging in the world right behind it flies off.
    int ChangedWhenACarpetLeaves(const Area& area) {
        engine::Vector2 at =
            app.engine().FindObjectOfType<engine::Camera>()->ScreenToWorldPoint(area.Centre());
        // Depth is kept, so only the place on screen changes.
        carpet->transform().SetPosition({at.x, at.y, carpet->transform().position().z});
        app.Step();
        auto with = app.engine().graphics().ReadPixels();
        carpet->transform().SetPosition({at.x + 20, at.y, carpet->transform().position().z});
        app.Step();
        auto without = app.engine().graphics().ReadPixels();
        return DifferingPixels(*with, *without, area);
    }
};

TEST_F(ResultScreenTest, NoCarpetOfTheWorldShowsBehindTheNewBestTitle) {
    Area title = CanvasArea(engine::ui::Rect(*play->m_gameOverUI->m_titleObj[1]));
    EXPECT_EQ(ChangedWhenACarpetLeaves(title), 0);
}

// Backs up the test above: since the carpet does change pixels here, a zero behind the title means
// it is covered, not that it was never drawn.
TEST_F(ResultScreenTest, UnderThePanelTheDimmedWorldStillShows) {
    const float width = float(app.engine().graphics().width());
    EXPECT_GT(ChangedWhenACarpetLeaves({{0, 0}, {width, 150}}), 500);
}

}  // namespace
