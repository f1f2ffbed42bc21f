/*
 * Checks that CreateTexture() works out the opaque flag from the pixels, even on a Null device.
 */
#include <gtest/gtest.h>

#include "platform/render/graphics_device.h"

using namespace engine;

TEST(GraphicsDevice, ATextureIsOpaqueOnlyWhenEveryPixelIs) {
    GraphicsDevice device;
    std::string error;
    ASSERT_TRUE(device.Open(GraphicsMode::Null, 64, 64, "test", error));
    const uint32_t solid = Image::Pack(10, 20, 30, 255);
    Image opaque(5, 3, solid), oneHole(5, 3, solid);
    // A single pixel in the last corner, just one step below full alpha, must be enough to clear
    // the flag.
    oneHole.At(4, 2) = Image::Pack(10, 20, 30, 254);
    EXPECT_TRUE(device.CreateTexture(opaque)->opaque);
    EXPECT_FALSE(device.CreateTexture(oneHole)->opaque);
    // An image without pixels has none that is transparent, yet it does not count as opaque.
    EXPECT_FALSE(device.CreateTexture(Image())->opaque);
}
