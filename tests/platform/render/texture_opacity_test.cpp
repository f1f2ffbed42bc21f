/*
 * Checks that a display gives a texture the same opaque flag by both ways in: the picture handed
 * to CreateTexture, or run through preparer() and then passed to Upload. A second case follows one
 * picture through the software display, where preparation builds the texels and drops the drawn
 * pixels, and sets it against the null display, which passes the pixels on.
 */
#include <gtest/gtest.h>

#include "platform/render/private/headless_display.h"
#include "platform/render/internal/null_display.h"

using namespace engine;

TEST(Display, ATextureIsOpaqueOnlyWhenEveryPixelIs) {
    NullDisplay nothing(64, 64);
    HeadlessDisplay frame(64, 64);
    for (Display* display : {static_cast<Display*>(&nothing), static_cast<Display*>(&frame)}) {
        const uint32_t solid = Image::Pack(10, 20, 30, 255);
        Image opaque(5, 3, solid), oneHole(5, 3, solid);
        // The last texel of the 5 x 3 picture, one step below full alpha, so neither a scan that
        // stops early nor a coarse alpha test would pass.
        oneHole.At(4, 2) = Image::Pack(10, 20, 30, 254);
        // The null entry stands for an empty Image, which must not count as opaque.
        for (auto [image, expected] : {std::pair{&opaque, true}, {&oneHole, false}, {nullptr, false}}) {
            std::unique_ptr<Texture> texture = display->CreateTexture(image ? *image : Image());
            EXPECT_EQ(texture->opaque, expected);
            Texture prepared;
            display->Upload(prepared, display->preparer()(image ? *image : Image()));
            EXPECT_EQ(prepared.opaque, expected) << "made ready on a worker";
            display->DestroyTexture(*texture);
            display->DestroyTexture(prepared);
        }
    }
}

TEST(Display, APictureMadeReadyForTheRasteriserLeavesTheMainThreadOnlyItsTexelsToTake) {
    Image picture(6, 4, Image::Pack(200, 0, 0, 255));
    picture.At(2, 1) = Image::Pack(0, 0, 200, 128);
    HeadlessDisplay frame(64, 64);
    PreparedPicture ready = frame.preparer()(picture);
    EXPECT_TRUE(ready.native) << "the rasteriser's texels are made where the picture was drawn";
    EXPECT_TRUE(ready.image.Empty()) << "and the drawn pixels freed there";
    EXPECT_EQ(ready.width, 6);
    EXPECT_EQ(ready.height, 4);
    Texture texture;
    frame.Upload(texture, std::move(ready));
    ASSERT_TRUE(texture.native);
    EXPECT_EQ(texture.width, 6);
    // The cast relies on the texture having been filled by a HeadlessDisplay.
    const auto& texels = static_cast<const SoftwareTexture*>(texture.native)->texels;
    EXPECT_EQ(texels.At(0, 0), SoftwareTexture(picture).texels.At(0, 0));
    EXPECT_EQ(texels.At(2, 1), SoftwareTexture(picture).texels.At(2, 1)) << "premultiplied as ever";
    frame.DestroyTexture(texture);

    NullDisplay nothing(64, 64);
    EXPECT_EQ(nothing.preparer()(picture).image.pixels, picture.pixels) << "kept for the main thread";
}
