/*
 * Posts keys, pad buttons, a mouse button and window changes to the queue of an engine that has a
 * window, steps it, and reads the outcome from its input or its pause and hidden flags. A posted
 * event counts only once a Step has taken it in, so the checks come after a Step. Two tests post
 * nothing: one loads a scene and watches when its pixels appear, the other runs two engines in
 * turn on one data folder and compares the window state file they leave.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/core/image.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/window_state.h"
#include "platform/runtime/engine_options.h"
#include "platform/runtime/private/window_event_queue.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/data_folder.h"
#include "support/temp_folder.h"
#include "support/test_engine.h"

namespace queue = engine::window_event_queue;
using engine::Key;
using test_support::TestEngine;

namespace {

// A real window under the dummy video driver: events go through the window system's queue.
struct WindowEventsTest : ::testing::Test {
    TestEngine engine{engine::GraphicsMode::Window};
    void SetUp() override {
        ASSERT_EQ(engine->graphics().mode(), engine::GraphicsMode::Window);
        engine.EmptyScene();
    }
};

}  // namespace

TEST_F(WindowEventsTest, KeysAndGamepadButtonsBecomeTheGamesKeys) {
    struct Case {
        std::function<void(bool)> post;
        Key key;
        const char* what;
    };
    // Some keys have two sources: Escape also comes from pad B, Return from pad A, P from pad
    // Start and the arrows from the pad's directions.
    const Case cases[] = {
        {[](bool d) { queue::PostKey(queue::KeyCode::Escape, d); }, Key::Escape, "Escape is back"},
        {[](bool d) { queue::PostKey(queue::KeyCode::Space, d); }, Key::Space, "Space"},
        {[](bool d) { queue::PostKey(queue::KeyCode::Return, d); }, Key::Return, "Enter"},
        {[](bool d) { queue::PostKey(queue::KeyCode::Up, d); }, Key::Up, "Up"},
        {[](bool d) { queue::PostKey(queue::KeyCode::Down, d); }, Key::Down, "Down"},
        {[](bool d) { queue::PostKey(queue::KeyCode::Left, d); }, Key::Left, "Left"},
        {[](bool d) { queue::PostKey(queue::KeyCode::Right, d); }, Key::Right, "Right"},
        {[](bool d) { queue::PostKey(queue::KeyCode::P, d); }, Key::P, "P"},
        {[](bool d) { queue::PostKey(queue::KeyCode::M, d); }, Key::M, "M"},
        {[](bool d) { queue::PostPadButton(queue::PadButton::A, d); }, Key::Return, "pad A is a tap"},
        {[](bool d) { queue::PostPadButton(queue::PadButton::B, d); }, Key::Escape, "pad B is back"},
        {[](bool d) { queue::PostPadButton(queue::PadButton::Start, d); }, Key::P, "pad Start pauses"},
        {[](bool d) { queue::PostPadButton(queue::PadButton::DpadUp, d); }, Key::Up, "pad up"},
        {[](bool d) { queue::PostPadButton(queue::PadButton::DpadDown, d); }, Key::Down, "pad down"},
        {[](bool d) { queue::PostPadButton(queue::PadButton::DpadLeft, d); }, Key::Left, "pad left"},
        {[](bool d) { queue::PostPadButton(queue::PadButton::DpadRight, d); }, Key::Right, "pad right"},
    };
    for (const Case& c : cases) {
        c.post(true);
        engine.Step();
        // GetKeyDown is read in the very frame of the press. After the release GetKey must be
        // false, which also leaves the key up for a later row that shares it, as pad A shares
        // Return.
        EXPECT_TRUE(engine->input().GetKeyDown(c.key)) << c.what;
        c.post(false);
        engine.Step();
        EXPECT_FALSE(engine->input().GetKey(c.key)) << c.what;
    }
    // X stands in no row above, and the nine keys below are the ones the rows can produce, so a
    // stray mapping to one of them would show here.
    queue::PostPadButton(queue::PadButton::X, true);
    engine.Step();
    for (Key k :
         {Key::Escape, Key::Space, Key::Return, Key::Up, Key::P, Key::M, Key::Down, Key::Left, Key::Right})
        EXPECT_FALSE(engine->input().GetKeyDown(k)) << "an unmapped button presses nothing";
}

TEST_F(WindowEventsTest, LosingFocusPausesAndMinimisingAlsoStopsDrawing) {
    queue::PostWindowChange(queue::WindowChange::FocusLost);
    engine.Step();
    EXPECT_TRUE(engine->isApplicationPaused());
    EXPECT_FALSE(engine->isWindowHidden());
    queue::PostWindowChange(queue::WindowChange::FocusGained);
    engine.Step();
    EXPECT_FALSE(engine->isApplicationPaused());

    // The engine is running again at this point and no focus loss is posted, so both flags are set
    // by the minimising alone.
    queue::PostWindowChange(queue::WindowChange::Minimised);
    engine.Step();
    EXPECT_TRUE(engine->isApplicationPaused());
    EXPECT_TRUE(engine->isWindowHidden());
    queue::PostWindowChange(queue::WindowChange::Restored);
    queue::PostWindowChange(queue::WindowChange::FocusGained);
    engine.Step();
    EXPECT_FALSE(engine->isWindowHidden());
    EXPECT_FALSE(engine->isApplicationPaused());
}

// The frame a scene comes to life in shows it before any of its objects has started; the window keeps
// the last frame instead, and the new scene shows from its next frame on.
TEST_F(WindowEventsTest, TheFrameASceneComesToLifeInIsNotShown) {
    // Reads the middle pixel of the last frame. Without an image it gives 0, which fails the check
    // for red 255 below instead of reading an empty optional.
    auto centre = [&] {
        const std::optional<engine::Image> image = engine->graphics().ReadPixels();
        return image ? image->At(image->width / 2, image->height / 2) : 0u;
    };
    engine->scenes().activeScene()->CreateObject("camera").AddComponent<engine::Camera>().backgroundColor = {
        1, 0, 0, 1};
    engine.Step();
    const uint32_t red = centre();
    ASSERT_EQ(engine::Image::R(red), 255);
    engine->scenes().Register("Next", [] {
        return engine::SceneSteps{[](engine::Scene& s) {
            s.CreateObject("camera").AddComponent<engine::Camera>().backgroundColor = {0, 1, 0, 1};
        }};
    });
    engine->scenes().LoadSceneAsync("Next");
    // Stops on the very step that makes Next active, since one more would already draw it. The
    // limit of 10 turns a load that never ends into a failed check instead of a hang.
    for (int i = 0; i < 10 && engine->scenes().activeScene()->name() != "Next"; ++i) engine.Step();
    ASSERT_EQ(engine->scenes().activeScene()->name(), "Next");
    // The whole pixel must equal the one read before the load, not just its red part.
    EXPECT_EQ(centre(), red) << "the frame of the activation still shows the scene before";
    engine.Step();
    EXPECT_EQ(engine::Image::G(centre()), 255);
    EXPECT_EQ(engine::Image::R(centre()), 0);
}

TEST_F(WindowEventsTest, AClickWhoseButtonGoesDownAndUpWithinOneFrameIsStillATap) {
    queue::PostMouseButton({100, 200}, true);
    queue::PostMouseButton({100, 200}, false);
    engine.Step();
    ASSERT_EQ(engine->input().touchCount(), 1);
    // The touch is spread over two frames: Began in the first, and Ended held back to the second,
    // so a game that looks once a frame sees both.
    EXPECT_EQ(engine->input().GetTouch(0).phase, engine::TouchPhase::Began);
    engine.Step();
    ASSERT_EQ(engine->input().touchCount(), 1);
    EXPECT_EQ(engine->input().GetTouch(0).phase, engine::TouchPhase::Ended);
}

TEST(WindowSession, AWindowLeftAsItWasFoundIsNotWrittenAgain) {
    // This test makes its engines itself, as each has to end, and so leave its file, before the
    // next look at the folder.
    test_support::TempFolder data;
    const std::filesystem::path file = data / "window.json";
    { TestEngine first{engine::GraphicsMode::Window, 1, data.path()}; }
    const std::optional<engine::WindowState> kept = engine::WindowStateFile(file).Load();
    ASSERT_TRUE(kept) << "the first session keeps its size";
    // The same state, written otherwise: a rewrite would show.
    const std::string spaced = "{ \"width\": " + std::to_string(kept->width) +
                               ", \"height\": " + std::to_string(kept->height) + ", \"fullscreen\": false }";
    ASSERT_TRUE(engine::WriteFileAtomically(file, std::vector<uint8_t>(spaced.begin(), spaced.end())));
    { TestEngine second{engine::GraphicsMode::Window, 1, data.path()}; }
    // Reading the file after the second engine has gone catches a write made at shutdown as well
    // as one made at start.
    EXPECT_EQ(engine::ReadFile(file), std::vector<uint8_t>(spaced.begin(), spaced.end()));
}
