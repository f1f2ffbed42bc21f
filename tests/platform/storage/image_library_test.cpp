/*
 * Opens three libraries by name and checks the returned flag together with what goes to stderr,
 * then checks the shared library that Load hands out. The last name is a real library of the wrong
 * kind.
 */
#include "platform/storage/internal/image_library.h"

#include <gtest/gtest.h>

#include <string>

TEST(ImageLibrary, OpensTheBuildsSdlImageAndRefusesAnyOtherLibraryWithAWarning) {
    const struct {
        const char* soname;
        bool usable;
        const char* warning;  // a part of it
    } cases[] = {
        {"libSDL2_image-2.0.so.0", true, nullptr},
        {"libpello-missing.so.0", false, "pictures: none can be read or written: libpello-missing.so.0"},
        {"libSDL2-2.0.so.0", false, "libSDL2-2.0.so.0 is not the SDL_image the game was built for"},
    };
    for (const auto& c : cases) {
        // A fresh table for each name, so nothing carries over.
        engine::ImageLibrary images{};
        testing::internal::CaptureStderr();
        EXPECT_EQ(engine::OpenImageLibrary(c.soname, images), c.usable) << c.soname;
        const std::string log = testing::internal::GetCapturedStderr();
        if (c.usable)
            EXPECT_EQ(log, "");
        else
            EXPECT_NE(log.find(c.warning), std::string::npos) << log;
    }
    // The refusals above must not have spoiled the shared instance.
    EXPECT_NE(engine::ImageLibrary::Load(), nullptr);
    EXPECT_EQ(engine::ImageLibrary::state(), engine::LibraryState::Ready);
}
