#include "platform/net/private/image_decoder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "platform/net/image_bytes.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/jpeg.h"
#include "platform/storage/png.h"
#include "support/hex.h"
#include "support/temp_folder.h"

using engine::DecodeImage;
using engine::Image;
using namespace test_support;

namespace {

// A 2 x 1 BMP of 24-bit pixels, rows bottom-up and padded to 4 bytes: red, then blue.
std::string TwoPixelBmp() {
    // BMP stores blue, green, red: 0, 0, 255 is the red pixel and 255, 0, 0 the blue one. Two
    // pixels take 6 bytes, so two zeros pad the row to 8.
    const std::string pixels = Bytes({0, 0, 255, 255, 0, 0, 0, 0});
    std::string info = Le32(40) + Le32(2) + Le32(1) + Le16(1) + Le16(24) + Le32(0) +
                       Le32(uint32_t(pixels.size())) + Le32(2835) + Le32(2835) + Le32(0) + Le32(0);
    // With 40 bytes of info and 8 of pixels, the file size field says 14 + 40 + 8 = 62 and the
    // pixel offset 14 + 40 = 54.
    return "BM" + Le32(uint32_t(14 + info.size() + pixels.size())) + Le32(0) +
           Le32(uint32_t(14 + info.size())) + info + pixels;
}

}  // namespace

TEST(ImageDecoderTest, DecodesPngExactlyAndJpegClosely) {
    TempFolder temp;
    Image image(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) image.At(x, y) = Image::Pack(x < 4 ? 250 : 10, 40, y < 4 ? 220 : 30, 255);
    ASSERT_TRUE(engine::SavePng(image, temp / "a.png"));
    const auto png = engine::ReadFile(temp / "a.png");
    ASSERT_TRUE(png);
    std::string error;
    const auto fromPng = DecodeImage(*png, error);
    ASSERT_TRUE(fromPng) << error;
    EXPECT_EQ(fromPng->pixels, image.pixels);

    const auto jpeg = engine::EncodeJpeg(image, 100);
    ASSERT_TRUE(jpeg);
    const auto fromJpeg = DecodeImage(*jpeg, error);
    ASSERT_TRUE(fromJpeg) << error;
    ASSERT_EQ(fromJpeg->width, 8);
    ASSERT_EQ(fromJpeg->height, 8);
    const uint32_t corner = fromJpeg->At(0, 0);
    EXPECT_NEAR(Image::R(corner), 250, 16);
    EXPECT_NEAR(Image::B(corner), 220, 16);
    EXPECT_EQ(Image::A(corner), 255);
}

TEST(ImageDecoderTest, DecodesBmpWithItsOwnDecoder) {
    std::string error;
    const std::string bmp = TwoPixelBmp();
    const auto image = DecodeImage(AsBytes(bmp), error);
    ASSERT_TRUE(image) << error;
    ASSERT_EQ(image->width, 2);
    EXPECT_EQ(image->At(0, 0), Image::Pack(255, 0, 0, 255));
    EXPECT_EQ(image->At(1, 0), Image::Pack(0, 0, 255, 255));
}

TEST(ImageDecoderTest, RefusesWithoutDecodingWhatTheHeaderRulesOut) {
    // An XPM is a picture SDL_image would read if asked to guess; we never ask it to guess.
    const std::string xpm = "/* XPM */\nstatic char *x[] = {\"1 1 1 1\", \"a c #ffffff\", \"a\"};\n";
    std::string error;
    EXPECT_FALSE(DecodeImage(AsBytes(xpm), error));
    EXPECT_EQ(error, "the picture is of an unknown format");
    EXPECT_FALSE(DecodeImage(AsBytes(PngHeader(5000, 5000)), error));
    EXPECT_EQ(error, "the picture's size 5000 x 5000 exceeds 4096 x 4096");
    // A 4 x 4 GIF whose first frame is empty: its decoder goes on to a 65496 x 53344 frame hidden after it.
    const std::string gif = FromHex(
        "474946383961040004008000000000000003002c04008000000000000000002c000000ffd8ff60d060000038670000");
    EXPECT_FALSE(DecodeImage(AsBytes(gif), error));
    EXPECT_EQ(error, "the picture is of an unknown format");
}

TEST(ImageDecoderTest, ACutShortPictureFailsCleanly) {
    TempFolder temp;
    ASSERT_TRUE(engine::SavePng(Image(16, 16, Image::Pack(9, 9, 9, 255)), temp / "a.png"));
    auto png = engine::ReadFile(temp / "a.png");
    ASSERT_TRUE(png);
    png->resize(png->size() / 2);
    std::string error;
    EXPECT_FALSE(DecodeImage(*png, error));
    EXPECT_NE(error.find("could not be decoded"), std::string::npos) << error;
}

TEST(ImageDecoderTest, APngWhoseChunksRunPastItsEndIsRefusedAtOnce) {
    TempFolder temp;
    ASSERT_TRUE(engine::SavePng(Image(7, 3, Image::Pack(200, 0, 0, 255)), temp / "a.png"));
    const auto saved = engine::ReadFile(temp / "a.png");
    ASSERT_TRUE(saved);
    const std::string png(saved->begin(), saved->end());
    constexpr size_t kAfterIhdr = 8 + 25;
    const std::string iend = Be32(0) + "IEND" + Bytes({0xAE, 0x42, 0x60, 0x82});
    ASSERT_TRUE(png.ends_with(iend));

    const std::vector<std::pair<const char*, std::string>> cases = {
        // What the fuzzer found: an ancillary chunk claiming 16 MB in a file of a few hundred bytes.
        {"claims 16 MB", png.substr(0, kAfterIhdr) + Be32(16318496) + "cHRM" + png.substr(kAfterIhdr)},
        {"claims 4 GB", png.substr(0, kAfterIhdr) + Be32(0xFFFFFFFF) + "tEXt" + png.substr(kAfterIhdr)},
        {"has no IEND", png.substr(0, png.size() - iend.size())},
    };
    for (const auto& [what, bytes] : cases) {
        std::string error;
        EXPECT_FALSE(DecodeImage(AsBytes(bytes), error)) << what;
        EXPECT_EQ(error, "the picture could not be decoded: its chunks run past its end") << what;
    }
    std::string error;
    EXPECT_TRUE(DecodeImage(AsBytes(png + "trailing bytes"), error)) << error;
}
