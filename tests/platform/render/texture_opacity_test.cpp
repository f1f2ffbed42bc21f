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
        oneHole.At(4, 2) = Image::Pack(10, 20, 30, 254);
        for (auto [image, expected] : {std::pair{&opaque, true}, {&oneHole, false}, {nullptr, false}}) {
            std::unique_ptr<Texture> texture = display->CreateTexture(image ? *image : Image());
            EXPECT_EQ(texture->opaque, expected);
            display->DestroyTexture(*texture);
        }
    }
}
