/*
 * Saves small pictures as JPEG, loads them again and compares size and colours within a tolerance,
 * since the format is lossy. It also checks that an empty picture, a missing folder, a missing
 * file and a file of another kind are refused by the return value.
 */
#include "platform/storage/jpeg.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "platform/storage/data_folder.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;
using engine::Image;
using test_support::TempFolder;

TEST(Jpeg, RoundTripsAnOpaquePictureCloseToItsColours) {
    TempFolder temp;
    // Flat halves, so the lossy coding keeps each colour near its own.
    Image image(32, 16);
    // The colours meet at x = 16, a multiple of the 8-pixel JPEG block, so no 8 by 8 block has to
    // hold both.
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            image.At(x, y) = x < 16 ? Image::Pack(220, 40, 30, 255) : Image::Pack(20, 90, 200, 255);
    const fs::path file = temp / "banner.jpg";
    ASSERT_TRUE(engine::SaveJpeg(image, file, 95));

    const auto bytes = engine::ReadFile(file);
    ASSERT_TRUE(bytes && bytes->size() > 4);
    // A JPEG starts with the marker FF D8, and FF begins the next marker. The size check above
    // keeps begin() + 3 in range.
    EXPECT_EQ(std::vector<uint8_t>(bytes->begin(), bytes->begin() + 3),
              (std::vector<uint8_t>{0xFF, 0xD8, 0xFF}));

    const std::optional<Image> loaded = engine::LoadJpeg(file);
    ASSERT_TRUE(loaded);
    ASSERT_EQ(loaded->width, 32);
    ASSERT_EQ(loaded->height, 16);
    // Each colour may be off by 8, so a red of 220 passes from 212 to 228. Alpha must be exactly
    // 255, as JPEG stores none.
    auto near = [](uint32_t got, uint32_t want) {
        return std::abs(Image::R(got) - Image::R(want)) <= 8 &&
               std::abs(Image::G(got) - Image::G(want)) <= 8 &&
               std::abs(Image::B(got) - Image::B(want)) <= 8 && Image::A(got) == 255;
    };
    // Both samples lie well inside their half, away from the edge between the colours.
    EXPECT_TRUE(near(loaded->At(4, 8), image.At(4, 8)));
    EXPECT_TRUE(near(loaded->At(28, 8), image.At(28, 8)));
}

TEST(Jpeg, RefusesWhatCannotBeSavedOrLoaded) {
    TempFolder temp;
    EXPECT_FALSE(engine::SaveJpeg(Image(), temp / "empty.jpg"));
    EXPECT_FALSE(engine::SaveJpeg(Image(2, 2), temp / "missing" / "banner.jpg"));
    // A refused save must not leave an empty file behind.
    EXPECT_FALSE(fs::exists(temp / "empty.jpg"));
    EXPECT_EQ(engine::LoadJpeg(temp / "missing.jpg"), std::nullopt);
    // The unnamed stream closes at the end of the statement, so the text is in the file before
    // LoadJpeg opens it.
    std::ofstream(temp / "text.jpg") << "not a picture";
    EXPECT_EQ(engine::LoadJpeg(temp / "text.jpg"), std::nullopt);
}
