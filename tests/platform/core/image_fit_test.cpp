#include "platform/core/image_fit.h"

#include <gtest/gtest.h>

using engine::FitBox;
using engine::FittedSize;
using engine::Image;
using engine::PixelSize;
using engine::ShrinkToFit;

TEST(FittedSize, ShrinksJustEnoughToFitKeepingTheShapeAndNeverGrows) {
    struct Case {
        int width, height;
        FitBox box;
        PixelSize fitted;
    } cases[] = {
        {4096, 4096, {540, 720}, {540, 540}},  // the width limits
        {1080, 1440, {540, 720}, {540, 720}},  // both sides at once
        {480, 2400, {540, 720}, {144, 720}},   // the height limits
        {4096, 3, {540, 720}, {540, 1}},       // a sliver keeps a pixel
        {480, 600, {540, 720}, {480, 600}},    // small enough already
        {20, 10, {0, 5}, {10, 5}},             // one side free
        {20, 10, {}, {20, 10}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FittedSize(c.width, c.height, c.box), c.fitted) << c.width << " x " << c.height;
}

TEST(ShrinkToFit, AveragesTheAreaEachPixelCovers) {
    // Four columns: red, red, blue, clear; two rows alike.
    Image image(4, 2);
    for (int y = 0; y < 2; ++y) {
        image.At(0, y) = image.At(1, y) = Image::Pack(255, 0, 0, 255);
        image.At(2, y) = Image::Pack(0, 0, 255, 255);
        image.At(3, y) = Image::Pack(0, 0, 0, 0);
    }
    const Image halves = ShrinkToFit(image, {2, 2});
    ASSERT_EQ(halves.width, 2);
    ASSERT_EQ(halves.height, 1);
    EXPECT_EQ(halves.At(0, 0), Image::Pack(255, 0, 0, 255));
    // Half blue, half clear: half as opaque, and blue, not darkened by the clear pixel's black.
    EXPECT_EQ(halves.At(1, 0), Image::Pack(0, 0, 255, 128));

    // Three source columns to each two destination ones: the middle column is split in halves.
    Image ramp(3, 1);
    ramp.At(0, 0) = Image::Pack(0, 0, 0, 255);
    ramp.At(1, 0) = Image::Pack(100, 100, 100, 255);
    ramp.At(2, 0) = Image::Pack(200, 200, 200, 255);
    const Image split = ShrinkToFit(ramp, {2, 1});
    ASSERT_EQ(split.width, 2);
    EXPECT_EQ(split.At(0, 0), Image::Pack(33, 33, 33, 255));     // (0 + 100 / 2) / 1.5
    EXPECT_EQ(split.At(1, 0), Image::Pack(167, 167, 167, 255));  // (100 / 2 + 200) / 1.5

    EXPECT_EQ(ShrinkToFit(image, {8, 8}).pixels, image.pixels) << "a picture that fits stays as it is";
}

TEST(ShrinkToFit, ABigPictureKeepsItsColoursEverywhere) {
    // Odd sizes, so that most destination pixels straddle source borders on both axes: every one is
    // written, and its weights add up to the whole.
    const Image image(1001, 777, Image::Pack(10, 200, 90, 255));
    const Image small = ShrinkToFit(image, {97, 97});
    EXPECT_EQ(small.width, 97);
    EXPECT_EQ(small.height, 75);
    for (uint32_t p : small.pixels) ASSERT_EQ(p, Image::Pack(10, 200, 90, 255));
}
