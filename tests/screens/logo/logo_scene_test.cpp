#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "assets/art/logo_art.h"
#include "platform/core/image.h"
#include "platform/render/display.h"
#include "platform/scene/game_object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_image.h"
#include "screens/logo/logo_timeline.h"
#include "support/test_app.h"

namespace {

using test_support::TestApp;
using RowPrints = std::vector<uint64_t>;

LogoTimeline* TimelineOf(TestApp& app) {
    return app.engine().FindObjectOfType<LogoTimeline>();
}

/// One fingerprint per screen row, top to bottom, so frames of two runs can be compared row by row.
RowPrints PrintRows(const engine::Image& image) {
    RowPrints rows;
    for (int y = 0; y < image.height; ++y) {
        uint64_t h = 1469598103934665603ull;
        for (int x = 0; x < image.width; ++x) h = (h ^ image.At(x, y)) * 1099511628211ull;
        rows.push_back(h);
    }
    return rows;
}

/// The lowest screen row (y grows downward) where the two frames differ; -1 where they are the same.
int LowestDifferingRow(const RowPrints& a, const RowPrints& b) {
    for (int y = int(a.size()) - 1; y >= 0; --y)
        if (a[size_t(y)] != b[size_t(y)]) return y;
    return -1;
}

/// The screen row of the top edge of the mark's rounded square, as the mark was last drawn.
float TileTopRow(const engine::RectTransform& mark, float screenHeight) {
    engine::Rect r = mark.rect();
    engine::Vector2 top = mark.localToCanvas().Apply({0, r.y + r.height - art::kStudioTileTop});
    return screenHeight - top.y;
}

bool InFront(const LogoTimeline& timeline) {
    return timeline.m_pello->transform().GetSiblingIndex() != 0;
}

// The same start-up twice, once with Pello's picture see-through: wherever their frames differ, Pello
// shows. (One engine runs at a time, so the first run is kept as row prints.)
TEST(LogoScene, PelloShowsOnlyOverTheMarkUntilHeStepsInFront) {
    std::vector<RowPrints> without;
    {
        TestApp hidden(engine::GraphicsMode::Headless);
        ASSERT_TRUE(hidden.StepUntil([&] { return TimelineOf(hidden) != nullptr; }));
        LogoTimeline& timeline = *TimelineOf(hidden);
        timeline.m_pello->gameObject().GetComponent<engine::UIImage>()->color.a = 0;
        for (hidden.Step(); !InFront(timeline); hidden.Step()) {
            ASSERT_LT(without.size(), 120u) << "he never stepped in front";
            without.push_back(PrintRows(*hidden.engine().graphics().ReadPixels()));
        }
    }

    TestApp shown(engine::GraphicsMode::Headless);
    ASSERT_TRUE(shown.StepUntil([&] { return TimelineOf(shown) != nullptr; }));
    LogoTimeline& timeline = *TimelineOf(shown);
    int framesOverTheMark = 0;
    for (size_t frame = 0; frame < without.size(); ++frame) {
        shown.Step();
        auto image = shown.engine().graphics().ReadPixels();
        int lowest = LowestDifferingRow(PrintRows(*image), without[frame]);
        if (!timeline.m_pello->gameObject().activeSelf()) {
            EXPECT_EQ(lowest, -1) << "frame " << frame << ": seen before he rises";
            continue;
        }
        EXPECT_LT(float(lowest), TileTopRow(*timeline.m_mark, float(image->height)))
            << "frame " << frame << ": seen below the top of the mark";
        framesOverTheMark += lowest >= 0;
    }
    shown.Step();
    EXPECT_TRUE(InFront(timeline)) << "both runs step in front on the same frame";
    EXPECT_GT(framesOverTheMark, 10) << "he peeks out over the mark before he steps in front";
}

}  // namespace
