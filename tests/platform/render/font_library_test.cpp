/*
 * Checks how text is measured and drawn with a Latin font and a CJK font together, including what
 * happens when some of the font files cannot be used. Most tests avoid stored pictures: they
 * render the same text with a second library, limited to certain fonts or freshly made, and
 * compare pixels exactly. Others look at the ink, the measured size or the messages on stderr. The
 * library under test keeps state between calls, such as the region and the opened faces, so
 * several tests reuse one instance to show that earlier calls leave no trace in later pictures.
 */
#include "platform/render/font_library.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "support/temp_folder.h"

using engine::CjkRegion;
using engine::Color;
using engine::FontLibrary;
using engine::FontPaths;
using engine::Image;
using engine::TextAlign;

namespace {

constexpr int kSize = 32;
const std::string kMissing = "/nonexistent/font.ttf";

// Only the CJK paths are spoiled; the Latin ones keep their defaults. This and its CJK counterpart
// serve as references: if the full library gives the same pixels, it chose that font.
FontPaths LatinOnly() {
    FontPaths paths;
    paths.cjkRegular = paths.cjkBold = kMissing;
    return paths;
}

FontPaths CjkOnly() {
    FontPaths paths;
    paths.latinRegular = paths.latinBold = kMissing;
    return paths;
}

// An image without pixels gives 0, so a check for alpha above 200 also fails when nothing was
// drawn at all.
int MaxAlpha(const Image& image) {
    int best = 0;
    for (uint32_t p : image.pixels) best = std::max(best, int(Image::A(p)));
    return best;
}

/// The leftmost and rightmost columns with ink in rows [top, bottom).
std::pair<int, int> InkColumns(const Image& image, int top, int bottom) {
    // Without ink the result is {width, -1}, with left greater than right, which callers must rule
    // out before using it. The threshold of 64 skips the faint edges of antialiased glyphs.
    int left = image.width, right = -1;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < image.width; ++x)
            if (Image::A(image.At(x, y)) > 64) left = std::min(left, x), right = std::max(right, x);
    return {left, right};
}

}  // namespace

TEST(FontLibrary, LatinIsDrawnWithDejaVuAndCjkWithTheNotoFace) {
    FontLibrary full, latin(LatinOnly()), cjk(CjkOnly());
    const Image word = full.RenderText("Pello", kSize, false, Color::White());
    EXPECT_GT(MaxAlpha(word), 200);
    EXPECT_EQ(word.pixels, latin.RenderText("Pello", kSize, false, Color::White()).pixels);
    EXPECT_NE(word.pixels, cjk.RenderText("Pello", kSize, false, Color::White()).pixels);

    for (const char* text : {"안녕하세요", "スコア", "遊戲游戏"}) {
        const Image image = full.RenderText(text, kSize, false, Color::White());
        EXPECT_GT(MaxAlpha(image), 200) << text;
        EXPECT_EQ(image.pixels, cjk.RenderText(text, kSize, false, Color::White()).pixels) << text;
    }
}

TEST(FontLibrary, MixedTextJoinsTheRunsOfEachFont) {
    FontLibrary full, latin(LatinOnly()), cjk(CjkOnly());
    const engine::Vector2 mixed = full.MeasureText("Pello 점수", kSize, false);
    // The space belongs to the Latin run, so its advance is counted here. Leaving it out would
    // make the sum of the parts narrower than the mixed text.
    const engine::Vector2 latinPart = latin.MeasureText("Pello ", kSize, false);
    const engine::Vector2 hangulPart = cjk.MeasureText("점수", kSize, false);
    EXPECT_EQ(mixed.x, latinPart.x + hangulPart.x);
    // One line tall enough for both fonts: the taller CJK metrics.
    EXPECT_EQ(mixed.y, std::max(latinPart.y, hangulPart.y));

    // Both parts have ink: the Latin part on the left, the Hangul part on the right.
    const Image image = full.RenderText("Pello 점수", kSize, false, Color::White());
    // The Latin run's width is the column where the Hangul run begins. Copying each side into an
    // image of its own lets MaxAlpha judge them separately, so ink in one cannot hide a blank
    // other.
    const int split = int(latinPart.x);
    Image left(split, image.height), right(image.width - split, image.height);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            (x < split ? left.At(x, y) : right.At(x - split, y)) = image.At(x, y);
    EXPECT_GT(MaxAlpha(left), 200);
    EXPECT_GT(MaxAlpha(right), 200);
}

// One code point serves the four regions, so only the chosen face can make the pictures differ.
// The six pairs are compared, which catches a region that falls back to another region's face.
TEST(FontLibrary, EachRegionHasItsOwnHanGlyphs) {
    FontLibrary fonts;
    const CjkRegion regions[] = {CjkRegion::Japanese, CjkRegion::Korean, CjkRegion::SimplifiedChinese,
                                 CjkRegion::TraditionalChinese};
    std::vector<Image> images;
    for (CjkRegion region : regions) {
        fonts.SetCjkRegion(region);
        images.push_back(fonts.RenderText("遍", 48, false, Color::White()));
    }
    for (size_t i = 0; i < images.size(); ++i)
        for (size_t j = i + 1; j < images.size(); ++j)
            EXPECT_NE(images[i].pixels, images[j].pixels) << i << j;
}

TEST(FontLibrary, BoldIsHeavierAndMissingBoldFallsBackToRegular) {
    FontLibrary fonts;
    EXPECT_GT(fonts.MeasureText("Pello", kSize, true).x, fonts.MeasureText("Pello", kSize, false).x);

    // With both bold files missing, a bold request must equal the regular rendering pixel for
    // pixel, so no artificial thickening is allowed.
    FontPaths noBold;
    noBold.latinBold = noBold.cjkBold = kMissing;
    FontLibrary regularOnly(noBold);
    for (const char* text : {"Pello", "점수"})
        EXPECT_EQ(regularOnly.RenderText(text, kSize, true, Color::White()).pixels,
                  fonts.RenderText(text, kSize, false, Color::White()).pixels)
            << text;
}

TEST(FontLibrary, SizeFollowsThePixelSizeAndMeasureMatchesRender) {
    FontLibrary fonts;
    for (const char* text : {"Pello", "Pello 점수 スコア", "a\nlonger line\n", "遍"}) {
        for (int size : {12, 32, 64}) {
            const Image image = fonts.RenderText(text, size, false, Color::White());
            const engine::Vector2 measured = fonts.MeasureText(text, size, false);
            EXPECT_EQ(measured.x, float(image.width)) << text << " " << size;
            EXPECT_EQ(measured.y, float(image.height)) << text << " " << size;
        }
        // From 16 to 64 the height should grow 64/16 = 4 times; the tolerance of 0.5 leaves room
        // for metrics rounded to whole pixels at the small size.
        const engine::Vector2 small = fonts.MeasureText(text, 16, false);
        const engine::Vector2 large = fonts.MeasureText(text, 64, false);
        EXPECT_NEAR(large.y / small.y, 4.0f, 0.5f) << text;
    }
    const engine::Vector2 oneLine = fonts.MeasureText("Pello", kSize, false);
    EXPECT_GE(oneLine.y, kSize);
    EXPECT_LT(oneLine.y, kSize * 1.6f);
}

TEST(FontLibrary, ATextIsDrawnTheSameWhateverSizesCameBefore) {
    // One face serves every size: each text sets it anew, Latin and CJK runs alike.
    FontLibrary used;
    // Sizes 17 and 40 come back after others have been used, so a size left set on the face, or a
    // glyph kept from another size, would show as a difference from the fresh library.
    for (int size : {40, 17, 100, 17, 40}) {
        for (bool bold : {false, true}) {
            FontLibrary fresh;
            EXPECT_EQ(used.RenderText("Pello 점수", size, bold, Color::White()).pixels,
                      fresh.RenderText("Pello 점수", size, bold, Color::White()).pixels)
                << size << (bold ? " bold" : "");
        }
    }
}

TEST(FontLibrary, LinesAreStackedAndAligned) {
    FontLibrary fonts;
    // The eight wide letters set the image width and the lone i has room to move, so only the
    // second line can show the alignment.
    const char* text = "WWWWWWWW\ni";
    const int lineHeight = int(fonts.MeasureText("W", kSize, false).y);
    struct Case {
        TextAlign align;
        float expectedCentre;  // of the short line's ink, as a fraction of the width
    } cases[] = {{TextAlign::Left, 0.0f}, {TextAlign::Center, 0.5f}, {TextAlign::Right, 1.0f}};
    for (const Case& c : cases) {
        const Image image = fonts.RenderText(text, kSize, false, Color::White(), c.align);
        ASSERT_GE(image.height, 2 * lineHeight);
        ASSERT_LE(image.height, 2 * lineHeight + lineHeight / 8);  // line gap
        // The last lineHeight rows hold the short line whatever the line gap is. For example, ink
        // in columns 98 to 101 of a 200 wide image has its centre at 99.5/200, about 0.5, as
        // centring requires.
        const auto [first, last] = InkColumns(image, image.height - lineHeight, image.height);
        ASSERT_LE(first, last);
        const float centre = (first + last) / 2.0f / float(image.width);
        EXPECT_NEAR(centre, c.expectedCentre, 0.08f) << int(c.align);
        // The widest line must fill the width under each alignment: its ink begins in the first
        // tenth and ends in the last.
        const auto [topFirst, topLast] = InkColumns(image, 0, lineHeight);
        EXPECT_LT(topFirst, image.width / 10);
        EXPECT_GT(topLast, image.width * 9 / 10);
    }
}

TEST(FontLibrary, PixelsCarryTheColourAndItsAlpha) {
    FontLibrary fonts;
    const Image image = fonts.RenderText("Pello 점수", kSize, false, Color::FromBytes(10, 200, 30, 128));
    // Pixels with alpha 0 must carry the colour too, and it must not be multiplied by alpha: green
    // would then drop from 200 to about 100. Glyph coverage goes into alpha alone, so a fully
    // covered pixel reaches exactly 128.
    for (uint32_t p : image.pixels) {
        ASSERT_EQ(Image::R(p), 10);
        ASSERT_EQ(Image::G(p), 200);
        ASSERT_EQ(Image::B(p), 30);
    }
    EXPECT_EQ(MaxAlpha(image), 128);
}

// Empty text and a size of zero or less are valid requests that give an empty image. In the broken
// string, 0xff can never occur in UTF-8, and 0xe3 0x81 opens a three-byte sequence whose last byte
// is absent.
TEST(FontLibrary, NothingToDrawGivesAnEmptyImage) {
    FontLibrary fonts;
    EXPECT_TRUE(fonts.RenderText("", kSize, false, Color::White()).Empty());
    EXPECT_TRUE(fonts.RenderText("Pello", 0, false, Color::White()).Empty());
    EXPECT_TRUE(fonts.RenderText("Pello", -5, false, Color::White()).Empty());
    EXPECT_EQ(fonts.MeasureText("", kSize, false), engine::Vector2(0, 0));
    // Broken UTF-8 is drawn as replacement characters, not skipped or crashed on.
    EXPECT_GT(MaxAlpha(fonts.RenderText("a\xff\xe3\x81", kSize, false, Color::White())), 200);
}

TEST(FontLibrary, MissingFontFilesFallBackToWhatOpened) {
    // The fallback is not symmetric: the CJK font has Latin letters of its own and draws them
    // properly, while the Latin font can offer only boxes for Hangul. With no font open, drawing
    // and measuring give empty results instead of failing.
    FontLibrary cjk(CjkOnly());
    EXPECT_TRUE(cjk.HasFont());
    EXPECT_GT(MaxAlpha(cjk.RenderText("Pello", kSize, false, Color::White())), 200);

    FontLibrary latin(LatinOnly());
    EXPECT_FALSE(latin.RenderText("점수", kSize, false, Color::White()).Empty());  // boxes, not nothing

    FontLibrary none({kMissing, kMissing, kMissing, kMissing});
    EXPECT_FALSE(none.HasFont());
    EXPECT_TRUE(none.RenderText("Pello 점수", kSize, false, Color::White()).Empty());
    EXPECT_TRUE(none.RenderText("again", kSize, true, Color::White()).Empty());
    EXPECT_EQ(none.MeasureText("Pello", kSize, false), engine::Vector2(0, 0));
}

TEST(FontLibrary, TheCjkCollectionIsOnlyLookedAtOnceACharacterNeedsIt) {
    FontPaths paths;
    paths.cjkRegular = "/nonexistent/cjk-regular.ttc";
    paths.cjkBold = "/nonexistent/cjk-bold.ttc";
    FontLibrary fonts(paths);
    // A failed attempt to open a file shows up on stderr with its path, so silence proves that the
    // CJK files were not tried. GetCapturedStderr also ends the capture, which is why a second one
    // must be started below.
    testing::internal::CaptureStderr();
    fonts.RenderText("Pello 140", kSize, false, Color::White());
    fonts.RenderText("SCORE", kSize * 2, true, Color::White());
    EXPECT_EQ(testing::internal::GetCapturedStderr().find("/nonexistent/"), std::string::npos);

    testing::internal::CaptureStderr();
    fonts.RenderText("점수", kSize, false, Color::White());
    // The second request changes both weight and size, so regular and bold are both wanted. The
    // search from first + 1 would find a repeated attempt on the same path.
    fonts.RenderText("점수", kSize * 2, true, Color::White());
    const std::string log = testing::internal::GetCapturedStderr();
    for (const std::string& path : {paths.cjkRegular, paths.cjkBold}) {
        const size_t first = log.find(path);
        EXPECT_NE(first, std::string::npos) << path << " is looked for once a character is missing";
        EXPECT_EQ(log.find(path, first + 1), std::string::npos) << path << " is given up on once";
    }
}

TEST(FontLibrary, RegionalFacesFoundOnceAreTheRightOnesWhenTheRegionComesBack) {
    FontLibrary switching;
    // Traditional Chinese is chosen first and again after two other regions, so a remembered face
    // stored under the wrong region would differ from the fresh library's picture.
    for (CjkRegion region : {CjkRegion::TraditionalChinese, CjkRegion::Japanese, CjkRegion::Korean,
                             CjkRegion::TraditionalChinese, CjkRegion::SimplifiedChinese}) {
        switching.SetCjkRegion(region);
        FontLibrary fresh;
        fresh.SetCjkRegion(region);
        for (bool bold : {false, true})
            EXPECT_EQ(switching.RenderText("遍 점수", 40, bold, Color::White()).pixels,
                      fresh.RenderText("遍 점수", 40, bold, Color::White()).pixels)
                << int(region) << bold;
    }
}

TEST(FontLibrary, AFileThatIsNoFontCountsAsMissing) {
    test_support::TempFolder folder;
    const std::string junk = (folder / "junk.ttf").string(), junkCollection = (folder / "junk.ttc").string();
    // Both streams are temporaries, closed and flushed at the end of their statements, so the
    // files are complete before a library opens them.
    std::ofstream(junk) << "not a font at all";
    // The explicit length of 12 is needed because the literal contains zero bytes; without it the
    // string would end after ttcf. That tag marks a font collection, so a check of the tag alone
    // would accept this file.
    std::ofstream(junkCollection, std::ios::binary) << std::string("ttcf\0\x02\0\0\0\0\0\x04", 12) << "junk";

    FontPaths junkLatin;
    junkLatin.latinRegular = junkLatin.latinBold = junk;
    FontLibrary cjk(CjkOnly()), junkInstead(junkLatin);
    EXPECT_EQ(junkInstead.RenderText("Pello", kSize, false, Color::White()).pixels,
              cjk.RenderText("Pello", kSize, false, Color::White()).pixels);

    FontPaths junkCjk;
    junkCjk.cjkRegular = junkCjk.cjkBold = junkCollection;
    FontLibrary latin(LatinOnly()), junkCollectionInstead(junkCjk);
    EXPECT_EQ(junkCollectionInstead.RenderText("Pello 점수", kSize, false, Color::White()).pixels,
              latin.RenderText("Pello 점수", kSize, false, Color::White()).pixels);
}
