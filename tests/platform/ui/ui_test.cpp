/*
 * Sends simulated touches and keys through the engine's input and checks which buttons were
 * clicked, in which order. SetUp makes a canvas with one button, BELOW, whose callback adds its
 * name to clicks. Tests add further buttons or groups, step the engine so that layout and input
 * are handled, and compare the list.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/random.h"
#include "platform/input/input.h"
#include "platform/scene/game_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_system.h"
#include "support/test_engine.h"

using namespace engine;
using test_support::TestEngine;

namespace {
struct UiTest : ::testing::Test {
    TestEngine engine;
    std::vector<std::string> clicks;
    GameObject* canvas = nullptr;
    void SetUp() override {
        canvas = &ui::MakeCanvas(engine.EmptyScene(), "Canvas", 0);
        auto record = [this](const std::string& n) { clicks.push_back(n); };
        // A 200 × 100 button centred 300 px above the bottom middle of the 640 × 1136 screen.
        ui::MakeButton(*canvas, "BELOW", {.anchor = {0.5f, 0}, .position = {0, 300}, .onClick = record});
        // BELOW is the canvas's first child, so index 0 reaches it.
        ui::Rect(canvas->transform().GetChild(0)->gameObject()).sizeDelta = {200, 100};
        engine.Step();  // lay out once
    }
    // Runs the frames that handle the tap, so any click is recorded on return.
    void Tap(Vector2 p) {
        engine->input().InjectTap(p);
        engine.Step(2);
    }
};
}  // namespace

TEST_F(UiTest, ATapOnAButtonClicksItOnce) {
    Tap({320, 300});
    // The button is 200 wide around x = 320 and so ends at 420.
    Tap({430, 300});  // just outside the right edge
    EXPECT_EQ(clicks, std::vector<std::string>{"BELOW"});
    EXPECT_TRUE(engine->ui().IsPointerOverUI({320, 260}));
    EXPECT_FALSE(engine->ui().IsPointerOverUI({320, 600}));
}

TEST_F(UiTest, APressThatLeavesTheButtonDoesNotClick) {
    engine->input().InjectTouchDown(0, {320, 300});
    engine.Step();
    // Moves the held finger 400 px up, well clear of the button, whose top is at 350. The press
    // began on the button, but the release does not.
    engine->input().InjectTouchMove(0, {320, 700});
    engine->input().InjectTouchUp(0);
    engine.Step(2);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(UiTest, TheLastSiblingIsOnTopAndHiddenButtonsIgnoreTaps) {
    auto record = [this](const std::string& n) { clicks.push_back(n); };
    // Same anchor and position as BELOW, added later, so it covers it.
    UIButton& over =
        ui::MakeButton(*canvas, "OVER", {.anchor = {0.5f, 0}, .position = {0, 300}, .onClick = record});
    engine.Step();
    Tap({320, 300});
    over.gameObject().SetActive(false);
    engine.Step();
    Tap({320, 300});
    // The first tap reached OVER alone and did not fall through. With OVER hidden, the same point
    // reaches BELOW.
    EXPECT_EQ(clicks, (std::vector<std::string>{"OVER", "BELOW"}));
}

TEST_F(UiTest, AGroupNotInteractableHoldsEveryButtonBelowItFromTapsAndKeys) {
    auto record = [this](const std::string& n) { clicks.push_back(n); };
    GameObject& panel = ui::MakeStretched(*canvas, "Panel");
    auto& group = panel.AddComponent<CanvasGroup>();
    GameObject& row = ui::MakeStretched(panel, "Row");
    UIButton& ok = ui::MakeButton(
        row, "OK", {.anchor = {0.5f, 0}, .position = {0, 600}, .onClick = record, .isDefault = true});
    // The group sits on the panel, with a row between it and the button, so the setting has to
    // reach down more than one level. A tap, the Return key and a direct Click are then tried in
    // turn.
    group.interactable = false;
    engine.Step();
    Tap({320, 600});
    engine->input().InjectKeyDown(Key::Return);
    engine.Step();
    ok.Click();
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(engine->ui().DefaultButton(), nullptr);
    EXPECT_TRUE(engine->ui().IsPointerOverUI({320, 600})) << "still drawn, and still in the way of taps";

    group.interactable = true;
    // The tap steps the engine itself, so the change needs no step of its own.
    Tap({320, 600});
    EXPECT_EQ(clicks, std::vector<std::string>{"OK"});
}
