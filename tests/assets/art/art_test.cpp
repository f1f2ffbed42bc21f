#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "assets/art/art_catalogue.h"
#include "assets/art/pello_art.h"

namespace {

using engine::Image;

// Drawing the whole catalogue takes a while; every test reads the same pictures.
const std::vector<Image>& Pictures() {
    static const std::vector<Image> pictures = [] {
        std::vector<Image> all;
        for (const ArtEntry& e : AllArt()) all.push_back(e.make());
        return all;
    }();
    return pictures;
}

TEST(ArtCatalogue, ListsEveryIdOnceInOrder) {
    ASSERT_EQ(AllArt().size(), size_t(ArtId::Count));
    std::set<std::string> names;
    for (size_t i = 0; i < AllArt().size(); ++i) {
        EXPECT_EQ(size_t(AllArt()[i].id), i);
        EXPECT_TRUE(names.insert(AllArt()[i].name).second) << AllArt()[i].name;
        EXPECT_EQ(&ArtInfo(ArtId(i)), &AllArt()[i]);
    }
}

TEST(ArtCatalogue, EveryPictureHasItsDocumentedSizeAndAPivotInside) {
    for (const ArtEntry& e : AllArt()) {
        const Image& img = Pictures()[size_t(e.id)];
        EXPECT_FALSE(img.Empty()) << e.name;
        EXPECT_EQ(img.width, e.width) << e.name;
        EXPECT_EQ(img.height, e.height) << e.name;
        EXPECT_EQ(img.pixels.size(), size_t(e.width) * size_t(e.height)) << e.name;
        EXPECT_TRUE(e.pivot.x >= 0 && e.pivot.x <= 1 && e.pivot.y >= 0 && e.pivot.y <= 1) << e.name;
    }
}

TEST(ArtCatalogue, EveryPictureShowsSomething) {
    for (const ArtEntry& e : AllArt()) {
        const Image& img = Pictures()[size_t(e.id)];
        size_t visible = 0;
        for (uint32_t p : img.pixels) visible += Image::A(p) >= 32;
        EXPECT_GE(double(visible), 0.01 * double(img.pixels.size())) << e.name;
    }
}

TEST(ArtCatalogue, TintablePicturesAreWhiteSoTheTintGivesTheirColour) {
    int tintable = 0;
    for (const ArtEntry& e : AllArt()) {
        if (!e.tintable) continue;
        ++tintable;
        for (uint32_t p : Pictures()[size_t(e.id)].pixels) {
            if (Image::A(p) == 0) continue;
            ASSERT_GE(Image::R(p), 250) << e.name;
            ASSERT_GE(Image::G(p), 250) << e.name;
            ASSERT_GE(Image::B(p), 250) << e.name;
        }
    }
    EXPECT_GE(tintable, 9);  // the firework pieces, the particles and the spinner
}

TEST(ArtCatalogue, MakingAPictureTwiceGivesTheSamePicture) {
    EXPECT_EQ(MakeArt(ArtId::SkyBackground).pixels, Pictures()[size_t(ArtId::SkyBackground)].pixels);
    EXPECT_EQ(MakeArt(ArtId::CarpetRed).pixels, Pictures()[size_t(ArtId::CarpetRed)].pixels);
}

TEST(ArtCatalogue, StarFieldRepeatsWithoutASeam) {
    const Image& tile = Pictures()[size_t(ArtId::StarField)];
    // Opaque, and its top row continues its bottom row: no row differs much from its wrapped neighbour.
    for (uint32_t p : tile.pixels) ASSERT_EQ(Image::A(p), 255);
    auto rowMean = [&](int y) {
        double sum = 0;
        for (int x = 0; x < tile.width; ++x)
            sum += Image::R(tile.At(x, y)) + Image::G(tile.At(x, y)) + Image::B(tile.At(x, y));
        return sum / tile.width;
    };
    EXPECT_NEAR(rowMean(0), rowMean(tile.height - 1), 3.0);
    // Its flat colour is the sky picture's top colour, so the two meet without a step.
    const Image& sky = Pictures()[size_t(ArtId::SkyBackground)];
    uint32_t skyTop = sky.At(2, 0);
    EXPECT_NEAR(Image::B(tile.At(2, 0)), Image::B(skyTop), 12);
}

// WCAG relative luminance of an sRGB colour given in 0..1.
double Luminance(double r, double g, double b) {
    auto lin = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b);
}

// The overlay composited over a plain background, as the player sees it.
double SeenLuminance(uint32_t p, double bg) {
    double a = Image::A(p) / 255.0;
    auto over = [&](uint8_t c) { return c / 255.0 * a + bg * (1 - a); };
    return Luminance(over(Image::R(p)), over(Image::G(p)), over(Image::B(p)));
}

TEST(ArtCatalogue, DoubleJumpFramesShimmerWithoutFlashing) {
    const Image& a = Pictures()[size_t(ArtId::DoubleJumpFrame0)];
    const Image& b = Pictures()[size_t(ArtId::DoubleJumpFrame1)];
    ASSERT_EQ(a.pixels.size(), b.pixels.size());
    EXPECT_EQ(Image::A(a.At(a.width / 2, a.height / 2)), 0);  // the middle of the screen stays clear
    EXPECT_GT(Image::A(a.At(0, a.height / 2)), 100);          // and the edges glow
    EXPECT_NE(a.pixels, b.pixels);                            // the frames do differ
    // They alternate 20 times a second: where they differ by a tenth of the luminance range or more
    // must stay well below a quarter of the screen, over a dark, a mid and a light background.
    for (double bg : {0.0, 0.25, 1.0}) {
        size_t flashing = 0;
        double mean = 0;
        for (size_t i = 0; i < a.pixels.size(); ++i) {
            double d = std::fabs(SeenLuminance(a.pixels[i], bg) - SeenLuminance(b.pixels[i], bg));
            flashing += d >= 0.1;
            mean += d;
        }
        mean /= double(a.pixels.size());
        EXPECT_LT(double(flashing), 0.25 * double(a.pixels.size())) << "background " << bg;
        EXPECT_LT(mean, 0.01) << "background " << bg;
    }
}

TEST(ArtCatalogue, GaugeFillLiesInsideTheFrame) {
    const Image& frame = Pictures()[size_t(ArtId::GaugeFrame)];
    const Image& fill = Pictures()[size_t(ArtId::GaugeFill)];
    ASSERT_EQ(frame.width, fill.width);
    ASSERT_EQ(frame.height, fill.height);
    for (size_t i = 0; i < fill.pixels.size(); ++i) {
        if (Image::A(fill.pixels[i]) > 0) {
            ASSERT_EQ(Image::A(frame.pixels[i]), 255) << i;
        }
    }
    // Each fifth of the width holds one potion's worth: every slot's middle is filled.
    for (int slot = 0; slot < 5; ++slot)
        EXPECT_EQ(Image::A(fill.At(fill.width * (2 * slot + 1) / 10, fill.height / 2)), 255) << slot;
}

TEST(PelloRig, JointsOfThePartsMeetWhereTheRigSaysTheyDo) {
    using art::PelloRig;
    engine::Vector2 pelvis = art::kPelloTorsoFrame.joint;
    EXPECT_EQ(pelvis.y, PelloRig::kPelvisHeight);
    EXPECT_EQ(pelvis + PelloRig::kNeck, art::kPelloHeadFrame.joint);
    EXPECT_EQ(pelvis + PelloRig::kShoulderLeft, art::kPelloArmLeftFrame.joint);
    EXPECT_EQ(pelvis + PelloRig::kShoulderRight, art::kPelloArmRightFrame.joint);
    EXPECT_EQ(pelvis + PelloRig::kHipLeft, art::kPelloLegLeftFrame.joint);
    EXPECT_EQ(pelvis + PelloRig::kHipRight, art::kPelloLegRightFrame.joint);
}

TEST(PelloRig, StandsAsTallAsTheRigSays) {
    // The full figure's lowest and highest inked rows give his standing height.
    const Image& img = Pictures()[size_t(ArtId::PelloFull)];
    int top = -1, bottom = -1;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            if (Image::A(img.At(x, y)) >= 128) {
                if (top < 0) top = y;
                bottom = y;
            }
    float soles = (1.0f - ArtInfo(ArtId::PelloFull).pivot.y) * float(img.height);
    EXPECT_NEAR(float(bottom + 1), soles, 3.0f);
    EXPECT_NEAR(float(bottom + 1 - top), art::PelloRig::kStandingHeight, 3.0f);
}

}  // namespace
