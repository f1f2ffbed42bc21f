/*
 * Saves pictures as PNG and loads them again, expecting the same pixels since the format is
 * lossless. Refused saves and loads are checked by their return value, and the last test checks
 * that the file's permissions follow the umask.
 */
#include "platform/storage/png.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "platform/storage/data_folder.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;
using engine::Image;
using test_support::TempFolder;

TEST(Png, RoundTripsPixelsWithStraightAlpha) {
    TempFolder temp;
    Image image(3, 2);
    image.At(0, 0) = Image::Pack(255, 0, 0, 255);
    image.At(1, 0) = Image::Pack(0, 255, 0, 128);
    image.At(2, 0) = Image::Pack(0, 0, 255, 0);
    image.At(0, 1) = Image::Pack(10, 20, 30, 40);
    // A low alpha shows whether colours are stored unmultiplied: multiplied by 1/255 and back, 200
    // would return as 255. The blue pixel with alpha 0 would lose its colour altogether.
    image.At(1, 1) = Image::Pack(200, 100, 50, 1);
    image.At(2, 1) = Image::Pack(255, 255, 255, 255);
    const fs::path file = temp / "shot.png";
    ASSERT_TRUE(engine::SavePng(image, file));

    const auto bytes = engine::ReadFile(file);
    ASSERT_TRUE(bytes && bytes->size() > 8);
    // The fixed 8-byte PNG signature; the size check above makes the range valid.
    EXPECT_EQ(std::vector<uint8_t>(bytes->begin(), bytes->begin() + 8),
              (std::vector<uint8_t>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}));

    const std::optional<Image> loaded = engine::LoadPng(file);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->width, 3);
    EXPECT_EQ(loaded->height, 2);
    // Compared exactly, including the colour of the fully transparent pixel.
    EXPECT_EQ(loaded->pixels, image.pixels);
}

TEST(Png, RefusesWhatCannotBeSaved) {
    TempFolder temp;
    EXPECT_FALSE(engine::SavePng(Image(), temp / "empty.png"));
    EXPECT_FALSE(engine::SavePng(Image(2, 2), temp / "missing" / "shot.png"));
    EXPECT_FALSE(fs::exists(temp / "empty.png"));
}

TEST(Png, LoadFailsOnMissingOrForeignFiles) {
    TempFolder temp;
    EXPECT_EQ(engine::LoadPng(temp / "missing.png"), std::nullopt);
    std::ofstream(temp / "text.png") << "not a picture";
    EXPECT_EQ(engine::LoadPng(temp / "text.png"), std::nullopt);
}

TEST(Png, APictureIsReadableAsTheUmaskAllows) {
    TempFolder temp;
    // 0666 without the bits of 027 is 0640: the owner reads and writes, the group reads, others
    // get nothing.
    const mode_t old = ::umask(027);
    // The result is kept and asserted only after the umask is back, because a failing ASSERT
    // leaves the test at once and would leave the mask changed for later tests.
    const bool saved = engine::SavePng(Image(2, 2), temp / "shot.png");
    ::umask(old);
    ASSERT_TRUE(saved);
    EXPECT_EQ(fs::status(temp / "shot.png").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}
