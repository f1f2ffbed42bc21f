/*
 * Checks how a label fits its text to a box: left alone, shrunk to a smallest size, or wrapped and
 * then shrunk. Fit is called directly and its answer measured again with the engine's fonts; the
 * last test looks at the drawn vertices instead, to show that the same rules reach the screen.
 * Labels start without rules, and tests switch on minFontSize or wrap afterwards.
 */
#include "platform/ui/ui_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_builder.h"
#include "support/test_engine.h"

using namespace engine;
using test_support::TestEngine;

namespace {

// Wider than 600 pixels at size 30, so it overflows the boxes below unless a rule applies.
constexpr const char* kLong = "Copied the message and saved the picture to the pictures folder";

struct UITextTest : ::testing::Test {
    // Declared first because the canvas and the fonts are both taken from it.
    TestEngine engine{GraphicsMode::Headless};
    GameObject& canvas = ui::MakeCanvas(engine.EmptyScene(), "Canvas", 0);
    FontLibrary& fonts = engine->fonts();

    UIText& Label(const std::string& text, int fontSize, Vector2 box) {
        return ui::MakeText(canvas, "Label", {.text = text, .fontSize = fontSize, .size = box});
    }
    // Measures the fitted text, with any line breaks it gained, independently of Fit. Both width
    // and height must be within the box; touching the edge counts as fitting.
    bool FitsIn(const UIText::Fitted& fitted, bool bold, Vector2 box) {
        const Vector2 size = fonts.MeasureText(fitted.text, fitted.fontSize, bold);
        return size.x <= box.x && size.y <= box.y;
    }
    /// The width of everything a fresh frame draws, in screen pixels: the frame renders the labels within
    /// its text budget, and is then drawn again to be looked at.
    float DrawnWidth() {
        engine.Step();
        const auto& v = engine->DrawFrame().vertices();
        if (v.empty()) return 0;
        auto [low, high] =
            std::minmax_element(v.begin(), v.end(), [](auto& a, auto& b) { return a.x < b.x; });
        return high->x - low->x;
    }
};

}  // namespace

TEST_F(UITextTest, WithoutRulesATextIsLaidOutAsItIs) {
    UIText& label = Label(kLong, 30, {200, 40});
    const UIText::Fitted fitted = label.Fit(fonts, {200, 40});
    EXPECT_EQ(fitted.text, kLong);
    EXPECT_EQ(fitted.fontSize, 30);
    EXPECT_FALSE(FitsIn(fitted, label.bold, {200, 40})) << "it spills over";
}

TEST_F(UITextTest, ShrinkingPicksTheLargestSizeThatFits) {
    struct Case {
        const char* text;
        Vector2 box;
        // 30 lets the text keep its size; 29 demands that it shrank by at least one.
        int expectedAtMost;
    };
    const Case cases[] = {
        {"RESTART", {400, 60}, 30},  // fits already: kept
        {kLong, {300, 40}, 29},
        {"ほかのゲームもぜひ遊んでみてください！", {240, 60}, 29},
        {"다시 시작", {60, 60}, 29},
    };
    for (const Case& c : cases) {
        UIText& label = Label(c.text, 30, c.box);
        label.minFontSize = 8;
        const UIText::Fitted fitted = label.Fit(fonts, c.box);
        SCOPED_TRACE(c.text);
        // Shrinking alone must not break or shorten the text.
        EXPECT_EQ(fitted.text, c.text);
        EXPECT_LE(fitted.fontSize, c.expectedAtMost);
        EXPECT_TRUE(FitsIn(fitted, label.bold, c.box));
        if (fitted.fontSize < 30) {
            // Shows that the size is the largest possible: if 17 was chosen, 18 must spill. At 30
            // there is nothing to show, since the label's own size is the ceiling.
            EXPECT_FALSE(FitsIn({fitted.text, fitted.fontSize + 1}, label.bold, c.box))
                << "one size up spills";
        }
    }
}

TEST_F(UITextTest, WrappingBreaksAtTheWidthAndShrinksOnlyWhenTheLinesAreTooTall) {
    UIText& label = Label(kLong, 30, {300, 400});
    label.wrap = true;
    label.minFontSize = 12;
    const UIText::Fitted tall = label.Fit(fonts, {300, 400});
    EXPECT_EQ(tall.fontSize, 30) << "room enough for every line";
    // Two breaks mean three lines or more.
    EXPECT_GE(std::count(tall.text.begin(), tall.text.end(), '\n'), 2);
    EXPECT_TRUE(FitsIn(tall, label.bold, {300, 400}));

    // Fit works on the box it is given, not on the label's own 300 × 400, so one label serves for
    // both heights.
    const UIText::Fitted shallow = label.Fit(fonts, {300, 80});
    EXPECT_LT(shallow.fontSize, 30);
    EXPECT_TRUE(FitsIn(shallow, label.bold, {300, 80}));
}

TEST_F(UITextTest, BelowTheSmallestSizeItStopsThere) {
    UIText& label = Label(kLong, 30, {40, 10});
    label.minFontSize = 20;
    const UIText::Fitted fitted = label.Fit(fonts, {40, 10});
    // minFontSize is a floor that wins over the box: the text stays at 20 and spills.
    EXPECT_EQ(fitted.fontSize, 20);
    EXPECT_FALSE(FitsIn(fitted, label.bold, {40, 10}));
}

TEST_F(UITextTest, TheDrawnTextFollowsItsRulesAndItsRectangle) {
    UIText& label = Label(kLong, 30, {600, 50});
    EXPECT_GT(DrawnWidth(), 600) << "without rules the text spills over";

    label.minFontSize = 8;
    const float shrunk = DrawnWidth();
    EXPECT_LE(shrunk, 600);
    EXPECT_GT(shrunk, 500) << "no smaller than it must be";
    // Only the rectangle changes, not the label, so a layout kept from the previous frame would
    // still be too wide.
    ui::Rect(label.gameObject()).sizeDelta = {350, 50};
    EXPECT_LE(DrawnWidth(), 350) << "a new rectangle lays the text out again";

    label.wrap = true;
    ui::Rect(label.gameObject()).sizeDelta = {300, 300};
    const float wrapped = DrawnWidth();
    EXPECT_LE(wrapped, 300);
    // The lower bound shows that lines use the width and are not broken or shrunk too early.
    EXPECT_GT(wrapped, 200);
}
