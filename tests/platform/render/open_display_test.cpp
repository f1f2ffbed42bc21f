/*
 * Opens displays in different graphics modes and environments and checks which concrete back end
 * comes out. Environment variables steer SDL, so they are set before OpenDisplay runs and stay in
 * scope for the rest of the test. A failed open gives a null pointer and leaves its reason in
 * error, which the window tests print when an open they need fails. The last test goes on to draw
 * a frame and read it back.
 */
#include "platform/render/internal/open_display.h"

#include <gtest/gtest.h>

#include "platform/audio/scoped_env.h"
#include "platform/render/draw_list.h"
#include "platform/render/internal/null_display.h"
#include "platform/render/private/headless_display.h"
#include "platform/render/private/software_window_display.h"
#include "support/temp_folder.h"
#include "support/virtual_display.h"

using namespace engine;
using test_support::TempFolder;

namespace {

template <class Back>
bool Is(const std::unique_ptr<Display>& display) {
    // A dynamic_cast of a null pointer is null, so a display that failed to open matches no back
    // end rather than crashing.
    return dynamic_cast<Back*>(display.get()) != nullptr;
}

}  // namespace

TEST(OpenDisplay, EachModeGetsItsBackEnd) {
    std::string error;
    std::unique_ptr<Display> nothing = OpenDisplay(GraphicsMode::Null, 320, 568, "test", error);
    EXPECT_TRUE(Is<NullDisplay>(nothing));
    EXPECT_FALSE(nothing->ReadPixels()) << "nothing is drawn";

    std::unique_ptr<Display> frame = OpenDisplay(GraphicsMode::Headless, 320, 568, "test", error);
    ASSERT_TRUE(Is<HeadlessDisplay>(frame));
    EXPECT_EQ(frame->mode(), GraphicsMode::Headless);
    std::optional<Image> pixels = frame->ReadPixels();
    ASSERT_TRUE(pixels);
    EXPECT_EQ(pixels->width, 320) << "the screen it pretends to have";
    EXPECT_EQ(pixels->height, 568);
}

TEST(OpenDisplay, AWindowWhoseRendererHasNoGpuIsDrawnByTheRasteriser) {
    // SDL's dummy video driver has no GPU: its only renderer is SDL's software one.
    ScopedEnv video("SDL_VIDEODRIVER", "dummy");
    for (const char* renderer : {"", "software"}) {
        ScopedEnv driver("SDL_RENDER_DRIVER", renderer);
        std::string error;
        std::unique_ptr<Display> window = OpenDisplay(GraphicsMode::Window, 320, 568, "test", error);
        ASSERT_TRUE(window) << error;
        EXPECT_TRUE(Is<SoftwareWindowDisplay>(window)) << renderer;
        // The mode stays the one asked for, even though the frames are drawn in software.
        EXPECT_EQ(window->mode(), GraphicsMode::Window);
        EXPECT_GT(window->windowState().width, 0) << "a window's size is kept";
    }
}

TEST(OpenDisplay, NoWindowWhereNobodyCouldSeeIt) {
    // With no display to open, SDL would fall back to its offscreen driver unless that was asked for.
    TempFolder runtime;  // no compositor's socket in it
    ScopedEnv video("SDL_VIDEODRIVER", ""), x11("DISPLAY", ""), wayland("XDG_RUNTIME_DIR", runtime.path());
    // Removed altogether, so that no driver counts as asked for.
    unsetenv("SDL_VIDEODRIVER");
    std::string error;
    EXPECT_FALSE(OpenDisplay(GraphicsMode::Window, 320, 568, "test", error));
    EXPECT_EQ(error, "no display available");
}

TEST(OpenDisplay, AVirtualDisplayWithoutAGpuIsDrawnByTheRasteriser) {
    // Xvfb offers OpenGL, on Mesa's software rasteriser, and SDL's renderer reports it as accelerated.
    test_support::VirtualDisplay x11;
    // The skip returns from the test, so the name is not dereferenced below when there is no
    // server.
    if (!x11.name()) GTEST_SKIP() << "Xvfb is not installed";
    ScopedEnv video("SDL_VIDEODRIVER", "x11"), display("DISPLAY", x11.name()->c_str());
    ScopedEnv driver("SDL_RENDER_DRIVER", "");
    std::string error;
    std::unique_ptr<Display> window = OpenDisplay(GraphicsMode::Window, 320, 568, "test", error);
    ASSERT_TRUE(window) << error;
    EXPECT_TRUE(Is<SoftwareWindowDisplay>(window));
}

TEST(OpenDisplay, AWindowsFrameWithNothingInItIsItsBackgroundEverywhere) {
    ScopedEnv video("SDL_VIDEODRIVER", "dummy");
    std::string error;
    std::unique_ptr<Display> window = OpenDisplay(GraphicsMode::Window, 320, 568, "test", error);
    ASSERT_TRUE(window) << error;
    const DrawList nothing;
    window->Render(nothing, Color{0.2f, 0.4f, 0.6f, 1});
    window->Present();
    std::optional<Image> pixels = window->ReadPixels();
    ASSERT_TRUE(pixels);
    // Each channel is the clear colour times 255: 0.2 gives 51, 0.4 gives 102, 0.6 gives 153 and
    // the alpha of 1 gives 255.
    const uint32_t background = Image::Pack(51, 102, 153, 255);
    // The assertion ends the test at the first wrong pixel, so a bad frame reports one failure
    // rather than one for each pixel.
    for (size_t i = 0; i < pixels->pixels.size(); ++i)
        ASSERT_EQ(pixels->pixels[i], background) << "pixel " << i;
}
