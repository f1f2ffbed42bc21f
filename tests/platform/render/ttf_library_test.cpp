/*
 * Opens a font library by name and checks the answer against what reaches stderr: silence and a
 * working Init for a usable one, a warning for a missing or unsuitable one. The shared Load is
 * tried last and must end up Ready.
 */
#include "platform/render/internal/ttf_library.h"

#include <gtest/gtest.h>

#include <string>

TEST(TtfLibrary, OpensTheBuildsSdlTtfAndRefusesAnyOtherLibraryWithAWarning) {
    const struct {
        const char* soname;
        bool usable;
        const char* warning;  // a part of it
    } cases[] = {
        {"libSDL2_ttf-2.0.so.0", true, nullptr},
        {"libpello-missing.so.0", false, "fonts: no text is drawn: libpello-missing.so.0"},
        {"libSDL2-2.0.so.0", false, "libSDL2-2.0.so.0 is not the SDL_ttf the game was built for"},
    };
    for (const auto& c : cases) {
        engine::TtfLibrary ttf{};
        // Capture starts before the open and is collected right after it, so the log holds this
        // case's output alone.
        testing::internal::CaptureStderr();
        EXPECT_EQ(engine::OpenTtfLibrary(c.soname, ttf), c.usable) << c.soname;
        const std::string log = testing::internal::GetCapturedStderr();
        if (c.usable) {
            EXPECT_EQ(log, "");
            ASSERT_EQ(ttf.Init(), 0);
            ttf.Quit();
        } else {
            EXPECT_NE(log.find(c.warning), std::string::npos) << log;
        }
    }
    EXPECT_NE(engine::TtfLibrary::Load(), nullptr);
    EXPECT_EQ(engine::TtfLibrary::state(), engine::LibraryState::Ready);
}
