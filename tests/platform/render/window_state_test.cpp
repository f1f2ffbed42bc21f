/*
 * Follows a window's size and full-screen choice from the JSON file to the engine's display and
 * back. The first tests use the file class alone, covering a round trip, damaged contents, and
 * paths it must refuse to write. The later ones open an engine on a temporary data folder, change
 * the window, and read the file again after the engine is destroyed, since that is when the state
 * is expected on disk.
 */
#include "platform/render/window_state.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "platform/render/display.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/engine_options.h"
#include "platform/runtime/private/window_event_queue.h"
#include "support/temp_folder.h"

namespace queue = engine::window_event_queue;

namespace {

// Gives the bytes unparsed, and an empty string if the file can't be opened.
std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST(WindowState, IsReadBackAsWrittenAndAnythingElseIsSetAside) {
    test_support::TempFolder folder;
    const auto file = folder.path() / "window.json";
    ASSERT_TRUE(engine::WindowStateFile(file).Save({540, 960, true}));
    engine::WindowStateFile saved(file);
    EXPECT_EQ(saved.Load(), (engine::WindowState{540, 960, true}));
    EXPECT_EQ(saved.loadState(), engine::SavedFileState::Loaded);
    // Damage of several kinds: no text, the wrong JSON type, a missing field, a negative size, a
    // number given as a string, and a width of 4294968296, which is 2^32 + 1000 and would pass for
    // 1000 if cut to 32 bits.
    for (const char* bad :
         {"", "[]", "{\"width\":540,\"height\":960}", "{\"width\":-5,\"height\":960,\"fullscreen\":false}",
          "{\"width\":\"540\",\"height\":960,\"fullscreen\":false}",
          "{\"width\":4294968296,\"height\":960,\"fullscreen\":false}"}) {
        // The temporary stream closes at the end of this statement, so the text is in the file
        // before Load looks at it.
        std::ofstream(file) << bad;
        engine::WindowStateFile damaged(file);
        EXPECT_FALSE(damaged.Load()) << bad;
        EXPECT_EQ(damaged.loadState(), engine::SavedFileState::SetAside) << bad;
        EXPECT_EQ(ReadText(folder / "window.json.corrupt-1"), bad) << "kept to look at";
        EXPECT_TRUE(damaged.Save({300, 500, false})) << "and a fresh file written";
        EXPECT_EQ(engine::WindowStateFile(file).Load(), (engine::WindowState{300, 500, false}));
        // Clears the set-aside copy so that the next damaged text is again expected under the
        // number 1.
        std::filesystem::remove(folder / "window.json.corrupt-1");
    }
}

TEST(WindowState, AFileThatCannotBeReadOrIsALinkIsNeverWritten) {
    test_support::TempFolder folder, elsewhere;
    const auto file = folder.path() / "window.json";
    const auto outside = elsewhere / "theirs.json";
    std::ofstream(outside) << "{\"width\":700,\"height\":800,\"fullscreen\":false}";
    // Two ways for the path to be something other than a plain file: a folder with something in
    // it, and a link to a valid state file in another folder.
    const std::function<void()> makes[] = {
        [&] { std::filesystem::create_directories(file / "inner"); },
        [&] { std::filesystem::create_symlink(outside, file); },
    };
    for (const auto& make : makes) {
        make();
        engine::WindowStateFile state(file);
        EXPECT_FALSE(state.Load()) << "nothing read through it";
        EXPECT_EQ(state.loadState(), engine::SavedFileState::Unreadable);
        EXPECT_EQ(state.failure(), engine::SaveFailure::Other);
        EXPECT_FALSE(state.Save({300, 500, false}));
        EXPECT_EQ(ReadText(outside), "{\"width\":700,\"height\":800,\"fullscreen\":false}");
        // symlink_status looks at the link itself, so this would fail if Save had put a regular
        // file in its place.
        EXPECT_FALSE(std::filesystem::is_regular_file(std::filesystem::symlink_status(file)));
        // Removes the link and not what it points to, and leaves the path free for the next maker.
        std::filesystem::remove_all(file);
    }
}

// A window at a fixed step that keeps its size and place in `dataFolder`.
static engine::EngineOptions WindowOptions(const std::filesystem::path& dataFolder) {
    engine::EngineOptions options;
    options.graphics = engine::GraphicsMode::Window;
    options.fixedDeltaTime = 1.0 / 60.0;
    options.dataFolder = dataFolder;
    return options;
}

TEST(WindowState, TheWindowComesBackAsThePlayerLeftIt) {
    test_support::TempFolder folder;
    const auto file = folder.path() / "window.json";
    ASSERT_TRUE(engine::WindowStateFile(file).Save({360, 640, false}));
    {
        // The inner block ends the engine's life before the file is read below.
        engine::Engine e(WindowOptions(folder.path()));
        ASSERT_TRUE(e.Open()) << e.openFailure();
        EXPECT_EQ(e.graphics().windowState(), (engine::WindowState{360, 640, false}));
        // The key is only queued here; the frame that follows acts on it.
        queue::PostKey(queue::KeyCode::F11, true);
        e.RunFrame();
        EXPECT_TRUE(e.graphics().windowState().fullscreen) << "F11 fills the screen";
    }
    // The size stays 360 x 640 beside the full-screen flag: it is the windowed size to return to,
    // not that of the filled screen.
    EXPECT_EQ(engine::WindowStateFile(file).Load(), (engine::WindowState{360, 640, true})) << "kept at exit";
}

TEST(WindowState, AWindowLeftTooSmallToReadComesBackAtTheSmallestReadableSize) {
    test_support::TempFolder folder;
    ASSERT_TRUE(engine::WindowStateFile(folder.path() / "window.json").Save({150, 200, false}));
    engine::Engine e(WindowOptions(folder.path()));
    ASSERT_TRUE(e.Open()) << e.openFailure();
    // Half the 640 x 1136 it is drawn for.
    EXPECT_EQ(e.graphics().windowState(), (engine::WindowState{320, 568, false}));
    // One below the least width, with a height far above the least, so the width must be raised on
    // its own account.
    e.graphics().RestoreWindowState({319, 2000, false});
    EXPECT_EQ(e.graphics().windowState().width, 320);
}

TEST(WindowState, OnlyAWindowOffersFullScreenAndTheChoiceIsKeptLikeF11s) {
    const struct {
        engine::GraphicsMode mode;
        bool offered;
    } cases[] = {
        {engine::GraphicsMode::Window, true},
        {engine::GraphicsMode::Headless, false},
        {engine::GraphicsMode::Null, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.mode));
        test_support::TempFolder folder;
        {
            engine::EngineOptions options = WindowOptions(folder.path());
            options.graphics = c.mode;
            engine::Engine e(options);
            ASSERT_TRUE(e.Open()) << e.openFailure();
            engine::Display& display = e.graphics();
            EXPECT_EQ(display.canFullscreen(), c.offered);
            display.SetFullscreen(true);
            EXPECT_EQ(display.isFullscreen(), c.offered);
            display.SetFullscreen(true);  // asked twice: still filling the screen, not toggled back
            EXPECT_EQ(display.isFullscreen(), c.offered);
        }
        const auto kept = engine::WindowStateFile(folder.path() / "window.json").Load();
        // Without a window, either no file or one with the flag off will do; with one, the file
        // must exist and hold the flag.
        EXPECT_EQ(kept && kept->fullscreen, c.offered);
    }
}
