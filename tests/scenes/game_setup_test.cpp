/*
 * Goes through the whole art catalogue once the home screen is reached and checks what the asset
 * store holds for each entry. Sizes and pivots must be known even on the null device, where no
 * picture becomes ready; in headless mode readiness must follow the entry's load group.
 */
#include <gtest/gtest.h>

#include "assets/art/art_catalogue.h"
#include "platform/render/assets.h"
#include "platform/render/display.h"
#include "platform/render/texture.h"
#include "support/test_app.h"

namespace {

TEST(GameSetup, EverySpriteHasItsCatalogueSizeAndTheNullDeviceDrawsNone) {
    test_support::TestApp app;  // the null device
    ASSERT_TRUE(app.ReachHome());
    for (const ArtEntry& e : AllArt()) {
        const engine::Sprite* sprite = app.engine().assets().sprite(e.name);
        ASSERT_NE(sprite, nullptr) << e.name;
        EXPECT_EQ(sprite->pixelSize(), engine::Vector2(float(e.width), float(e.height))) << e.name;
        EXPECT_EQ(sprite->pivot, e.pivot) << e.name;
        EXPECT_FALSE(app.engine().assets().IsReady(*sprite)) << e.name;
    }
}

TEST(GameSetup, TheHomeScreenFindsThePlayPicturesDrawnTheLogosGoneAndOneScreensPicturesNotYet) {
    test_support::TestApp app(engine::GraphicsMode::Headless);
    ASSERT_TRUE(app.ReachHome());
    for (const ArtEntry& e : AllArt()) {
        const bool drawn = app.engine().assets().IsReady(*app.engine().assets().sprite(e.name));
        // An equality, so a picture that is ready outside the Play group fails too.
        EXPECT_EQ(drawn, LoadOf(e.id) == ArtLoad::Play) << e.name;
    }
}

}  // namespace
