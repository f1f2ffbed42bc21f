/*
 * Checks images by what reaches the screen: the horizontal span of the drawn vertices, and the
 * rectangle left after sizing to a sprite. The fixture builds a canvas in an empty scene. A test
 * adds nodes below it, steps the engine so that changes take effect, then reads the result.
 */
#include "platform/ui/ui_image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/scene/game_object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_builder.h"
#include "support/test_engine.h"

using namespace engine;
using test_support::TestEngine;

namespace {
struct UIImageTest : ::testing::Test {
    TestEngine engine;
    // Uses the engine to make its scene, so it must be declared after it.
    GameObject& canvas = ui::MakeCanvas(engine.EmptyScene(), "Canvas", 0);

    /// The left and right edges of everything the last frame drew, in screen pixels; none if nothing.
    std::optional<std::pair<float, float>> DrawnSpan() {
        // The span covers the whole frame, so it describes one image only while nothing else on
        // the canvas draws.
        const auto& v = engine->DrawFrame().vertices();
        if (v.empty()) return std::nullopt;
        auto [low, high] =
            std::minmax_element(v.begin(), v.end(), [](auto& a, auto& b) { return a.x < b.x; });
        return std::pair{low->x, high->x};
    }
};
}  // namespace

TEST_F(UIImageTest, AHorizontalFillDrawsThatPartOfTheBarFromItsLeftEdge) {
    // A 200 pixel bar in the middle of the 640 pixel screen: its left edge at 220.
    UIImage& bar = ui::AddImage(ui::MakeNode(canvas, "Bar", {.size = {200, 20}}), nullptr);
    bar.fillMethod = UIImage::FillMethod::Horizontal;
    struct Case {
        float fillAmount;
        float drawnWidth;  // 0: nothing drawn
    };
    // The amount is held between 0 and 1. A quarter of 200 is 50, so the right edge is at 270; 1.5
    // draws no more than 1, and a negative amount draws nothing, like 0.
    for (Case c : {Case{0.25f, 50}, Case{1, 200}, Case{1.5f, 200}, Case{0, 0}, Case{-0.5f, 0}}) {
        SCOPED_TRACE(c.fillAmount);
        bar.fillAmount = c.fillAmount;
        engine.Step();
        auto span = DrawnSpan();
        if (c.drawnWidth == 0) {
            EXPECT_FALSE(span);
            continue;
        }
        ASSERT_TRUE(span);
        EXPECT_FLOAT_EQ(span->first, 220);
        EXPECT_FLOAT_EQ(span->second, 220 + c.drawnWidth);
    }
}

TEST_F(UIImageTest, TheNativeSizeIsTheSpritesPixelSizeWhateverTheAnchors) {
    const Texture texture{.width = 64, .height = 32};
    const Sprite sprite{.texture = &texture, .source = {0, 0, 64, 32}};
    GameObject& placed = ui::MakeNode(canvas, "Placed", {.anchor = {0, 1}, .size = {300, 300}});
    // A node of fixed size and one that stretches with its parent both have to end at 64 × 32.
    GameObject& stretched = ui::MakeStretched(canvas, "Stretched", 10);
    for (GameObject* node : {&placed, &stretched}) {
        SCOPED_TRACE(node->name());
        ui::AddImage(*node, &sprite).SetNativeSize();
        engine.Step();
        const Rect r = ui::Rect(*node).rect();
        EXPECT_EQ(r.width, 64);
        EXPECT_EQ(r.height, 32);
    }
}
