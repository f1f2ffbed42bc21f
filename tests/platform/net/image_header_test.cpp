/*
 * Builds picture headers byte by byte, hands them to ReadImageHeader and checks either the format
 * and size it returns or the error it writes. Each table test lists its inputs as Case rows and
 * runs them through Check, which decides from the row whether acceptance or refusal is expected.
 * The small builders supply a format's fixed leading bytes, so a row spells out just what it
 * varies and needs no real pixel data. One test feeds in files made by the engine's own PNG and
 * JPEG encoders instead, so reader and encoders are held to agree.
 */
#include "platform/net/image_header.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/net/image_bytes.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/jpeg.h"
#include "platform/storage/png.h"
#include "support/hex.h"
#include "support/temp_folder.h"

using engine::ImageFormat;
using engine::ReadImageHeader;
using namespace test_support;

namespace {

// One input with its expected outcome. Width and height count only for accepted rows, error only
// for refused ones; a refused row that leaves error empty accepts any reason for the refusal.
struct Case {
    const char* what;
    std::string bytes;
    std::optional<ImageFormat> format;  // nullopt: refused
    int width = 0;
    int height = 0;
    std::string error = {};
};

// Runs one row. The row's name goes into every failure message, because the rows of a table share
// these same few lines.
void Check(const Case& c) {
    std::string error;
    const auto header = ReadImageHeader(AsBytes(c.bytes), error);
    if (!c.format) {
        EXPECT_FALSE(header) << c.what;
        if (!c.error.empty()) {
            EXPECT_EQ(error, c.error) << c.what;
        }
        return;
    }
    // Must come before the dereferences below. A fatal assertion leaves this function only, so the
    // caller's loop still goes on to the next row.
    ASSERT_TRUE(header) << c.what << ": " << error;
    EXPECT_EQ(header->format, *c.format) << c.what;
    EXPECT_EQ(header->width, c.width) << c.what;
    EXPECT_EQ(header->height, c.height) << c.what;
}

// Puts the start-of-image marker in front of the segments; an empty argument gives a file that
// ends right after it.
std::string Jpeg(const std::string& segments) {
    return Bytes({0xFF, 0xD8}) + segments;
}
// Height is written before width, the reverse of the parameter order, because that is how a JPEG
// frame header stores them.
std::string JpegFrame(int marker, uint32_t width, uint32_t height) {
    return Bytes({0xFF, marker}) + Be16(17) + Bytes({8}) + Be16(height) + Be16(width) + std::string(12, '\0');
}
// The RIFF size counts everything after itself: 4 bytes of "WEBP", 4 of chunk name, 4 of chunk
// length, then the data. Ten bytes of lossy data therefore give 22.
std::string WebP(const std::string& chunk, const std::string& data) {
    return "RIFF" + Le32(uint32_t(12 + data.size())) + "WEBP" + chunk + Le32(uint32_t(data.size())) + data;
}
// The info header begins with its own size, which selects its layout: with 40 the rows pass 32-bit
// width and height, with 12 they pass 16-bit ones.
std::string Bmp(uint32_t infoSize, const std::string& info) {
    return "BM" + std::string(12, '\0') + Le32(infoSize) + info;
}

}  // namespace

// The sides differ, 7 by 3, so a reader that swapped them would fail.
TEST(ImageHeader, ReadsPicturesOurEncodersMake) {
    TempFolder temp;
    engine::Image image(7, 3, engine::Image::Pack(1, 2, 3, 255));
    ASSERT_TRUE(engine::SavePng(image, temp / "a.png"));
    const auto png = engine::ReadFile(temp / "a.png");
    const auto jpeg = engine::EncodeJpeg(image);
    ASSERT_TRUE(png && jpeg);
    Check({"png", std::string(png->begin(), png->end()), ImageFormat::Png, 7, 3});
    Check({"jpeg", std::string(jpeg->begin(), jpeg->end()), ImageFormat::Jpeg, 7, 3});
}

TEST(ImageHeader, ReadsEachFormatsSize) {
    // Some sizes are stored indirectly. Lossless WebP packs each side less one into 14 bits, so
    // 299 and 199 mean 300 x 200; the extended form uses three bytes a side, so 99 and 49 mean 100
    // x 50. A BMP height of -30 marks rows stored top-down and reads as 30. In the progressive
    // JPEG row, substr(1) drops the frame's own 0xFF because the three fill bytes before it
    // already end in one.
    const Case cases[] = {
        {"png", PngHeader(640, 480), ImageFormat::Png, 640, 480},
        {"png at the limit", PngHeader(4096, 4096), ImageFormat::Png, 4096, 4096},
        {"jpeg baseline", Jpeg(JpegFrame(0xC0, 300, 200)), ImageFormat::Jpeg, 300, 200},
        {"jpeg progressive after other segments and fill bytes",
         Jpeg(Bytes({0xFF, 0xE0}) + Be16(6) + "JFIF" + Bytes({0xFF, 0xC4}) + Be16(4) + Bytes({0, 0}) +
              Bytes({0xFF, 0xFF, 0xFF}) + JpegFrame(0xC2, 33, 44).substr(1)),
         ImageFormat::Jpeg, 33, 44},
        {"webp lossy", WebP("VP8 ", Bytes({0x10, 0, 0, 0x9D, 0x01, 0x2A}) + Le16(640) + Le16(480)),
         ImageFormat::WebP, 640, 480},
        {"webp lossless", WebP("VP8L", Bytes({0x2F}) + Le32((300 - 1) | (200 - 1) << 14)), ImageFormat::WebP,
         300, 200},
        {"webp extended", WebP("VP8X", Bytes({0, 0, 0, 0}) + Le32(99).substr(0, 3) + Le32(49).substr(0, 3)),
         ImageFormat::WebP, 100, 50},
        {"bmp", Bmp(40, Le32(20) + Le32(30)), ImageFormat::Bmp, 20, 30},
        {"bmp top-down", Bmp(40, Le32(20) + Le32(uint32_t(-30))), ImageFormat::Bmp, 20, 30},
        {"bmp os/2", Bmp(12, Le16(5) + Le16(6)), ImageFormat::Bmp, 5, 6},
    };
    for (const Case& c : cases) Check(c);
}

TEST(ImageHeader, RefusesOversizedEmptyAndMalformedPictures) {
    const std::string tooLarge = "the picture's size 4097 x 1 exceeds 4096 x 4096";
    const std::string cutShort = "the picture's header is cut short";
    const std::string noSize = "the picture has no size";
    // The limits are met from both sides: 4096 passes in the test above, 4097 fails here. The
    // extended WebP row stores 4096, which means 4097. For BMP only the height may be negative,
    // and 0x80000000 is refused because its positive counterpart does not fit a signed 32-bit
    // integer.
    const Case cases[] = {
        {"png too wide", PngHeader(4097, 1), {}, 0, 0, tooLarge},
        {"png too tall", PngHeader(1, 5000), {}, 0, 0, "the picture's size 1 x 5000 exceeds 4096 x 4096"},
        {"png wider than int", PngHeader(0xFFFFFFFF, 1), {}},
        {"png empty", PngHeader(0, 10), {}, 0, 0, noSize},
        {"png cut short", PngHeader(10, 10).substr(0, 20), {}, 0, 0, cutShort},
        {"png without IHDR first",
         std::string("\x89PNG\r\n\x1A\n", 8) + Be32(13) + "tEXt" + Be32(1) + Be32(1),
         {}},
        {"jpeg too large", Jpeg(JpegFrame(0xC1, 4097, 1)), {}, 0, 0, tooLarge},
        {"jpeg height from a later marker", Jpeg(JpegFrame(0xC0, 10, 0)), {}, 0, 0, noSize},
        {"jpeg scan before frame", Jpeg(Bytes({0xFF, 0xDA}) + Be16(2)), {}},
        {"jpeg segment past the end", Jpeg(Bytes({0xFF, 0xE1}) + Be16(200) + "abc"), {}, 0, 0, cutShort},
        {"jpeg zero length", Jpeg(Bytes({0xFF, 0xE1}) + Be16(0)), {}},
        {"jpeg garbage between segments", Jpeg("xx" + JpegFrame(0xC0, 1, 1)), {}},
        {"jpeg soi only", Jpeg(""), {}, 0, 0, cutShort},
        {"webp extended too large",
         WebP("VP8X", Bytes({0, 0, 0, 0}) + Le32(4096).substr(0, 3) + Le32(0).substr(0, 3)),
         {}},
        {"webp lossy without start code", WebP("VP8 ", Bytes({0, 0, 0, 1, 2, 3}) + Le16(1) + Le16(1)), {}},
        {"webp unknown chunk", WebP("ALPH", "xxxxxxxxxx"), {}},
        {"bmp negative width", Bmp(40, Le32(uint32_t(-20)) + Le32(30)), {}, 0, 0, noSize},
        {"bmp most negative height", Bmp(40, Le32(20) + Le32(0x80000000u)), {}},
        {"bmp unknown header", Bmp(8, Le32(1) + Le32(1)), {}},
        {"bmp header the decoder does not read", Bmp(16, Le32(1) + Le32(1)), {}},
        {"gif, whose decoder may pick any frame",
         "GIF89a" + Le16(4) + Le16(4) + std::string(20, '\0'),
         {},
         0,
         0,
         "the picture is of an unknown format"},
        {"unknown",
         "<svg xmlns='http://www.w3.org/2000/svg'/>",
         {},
         0,
         0,
         "the picture is of an unknown format"},
        {"xpm", "/* XPM */\nstatic char *x[] = {\"1 1 1 1\", \"a c #fff\", \"a\"};", {}},
        {"nothing", "", {}},
    };
    for (const Case& c : cases) Check(c);
}

// The optional third argument bounds both sides and is inclusive: 64 passes and 65 does not. The
// message quotes the limit in force rather than the default 4096.
TEST(ImageHeader, TakesALowerLimit) {
    std::string error;
    EXPECT_TRUE(ReadImageHeader(AsBytes(PngHeader(64, 64)), error, 64));
    EXPECT_FALSE(ReadImageHeader(AsBytes(PngHeader(65, 64)), error, 64));
    EXPECT_EQ(error, "the picture's size 65 x 64 exceeds 64 x 64");
}
