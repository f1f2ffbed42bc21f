/*
 * Runs the game against a test server and follows the banner popup from its feed to its closing.
 * Where a test changes or holds back the server's answers, it does so before the home screen or
 * the run is reached, because the request may go out on the way there. It then runs the app until
 * the banner shows, or long enough for it to have shown. The tests cover the cached picture and
 * its release, the fitting of large pictures, closing by button, tap and key, and feeds that give
 * no banner or no answer, which must raise no alert.
 */
#include "screens/banner/game_banner_popup.h"

#include <gtest/gtest.h>

#include "base/config.h"
#include "base/services/online_app.h"
#include "platform/device/browser.h"
#include "platform/device/device_calendar.h"
#include "platform/input/input.h"
#include "platform/render/display.h"
#include "platform/scene/game_object.h"
#include "platform/storage/png.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_system.h"
#include "support/service_views.h"
#include "widgets/popup_curve.h"

using test_support::OnlineApp;

namespace {

// Asks both the popup's object and the one that carries its curve, each by its own flag and not
// its parents'. Call it only while a play scene exists, as play() is dereferenced at once.
bool BannerShown(OnlineApp& online) {
    GameBannerPopup* popup = online.app.play()->m_gameBannerPopup;
    return popup->gameObject().activeSelf() && popup->m_popupCurve->gameObject().activeSelf();
}

}  // namespace

TEST(GameBannerPopup, ShowsOnceALaunchAndKeepsAJpegAsPngData) {
    OnlineApp online;
    ASSERT_TRUE(online.ReachHome());
    ASSERT_TRUE(online.RunUntil([&] { return BannerShown(online); }, 5));
    EXPECT_TRUE(online.manager().IsGameBannerPopup());
    GameBannerPopup& popup = *online.app.play()->m_gameBannerPopup;
    EXPECT_NE(popup.m_landingPageURL.find("/games/"), std::string::npos);
    // The chosen picture is cached under the server's name, as PNG data whatever it was.
    int cached = 0;
    for (const auto& entry : std::filesystem::directory_iterator(online.app.dataFolder() / "gamebanner")) {
        ++cached;
        EXPECT_EQ(entry.path().extension(), ".jpg");
        // The extension says nothing about the contents here: a file named .jpg must load as PNG,
        // so code that reads this cache has to go by the data.
        EXPECT_TRUE(engine::LoadPng(entry.path()).has_value()) << entry.path();
    }
    // One file only: a banner that was not chosen must not leave its picture in the cache.
    EXPECT_EQ(cached, 1);

    // There must be a sprite at this point, or the later check that it was let go would prove
    // nothing.
    ASSERT_NE(popup.m_gameBannerImage->sprite, nullptr);
    popup.OnTouchButton("CLOSE");
    online.Run(1);
    EXPECT_FALSE(popup.gameObject().activeSelf());
    EXPECT_EQ(popup.m_gameBannerImage->sprite, nullptr) << "its picture let go once closed";
    online.manager().ChangeScene("PlayScene");
    PlayScene* first = online.app.play();
    // The old scene's address is kept for comparison only. A null play() does not count as the new
    // scene, hence both conditions.
    ASSERT_TRUE(online.RunUntil([&] { return online.app.play() && online.app.play() != first; }));
    online.Run(5);
    EXPECT_FALSE(BannerShown(online)) << "once a launch";
    // One request over both scenes: the second visit does not even ask for the feed.
    EXPECT_EQ(online.server.Asked("GameBanner.json"), 1);
}

TEST(GameBannerPopup, APictureLargerThanItsAreaIsShrunkIntoItWithCloseOnScreen) {
    // The smaller of 540 / width and 720 / height scales both sides, and no picture is enlarged:
    // 1080 x 1440 gives 0.5 and so 540 x 720, while 4096 x 200 gives about 0.132 and a height of
    // 26.4, expected as 26.
    struct Case {
        int width, height;
        engine::Vector2 shown;  // within the popup's 540 x 720
    } cases[] = {
        {4096, 4096, {540, 540}},
        {1080, 1440, {540, 720}},
        {4096, 200, {540, 26}},
        {480, 600, {480, 600}},  // small enough: its own size
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        OnlineApp online;
        // Both pictures get the case's size, so it does not matter which of them the popup
        // chooses.
        online.server.AnswerPicture({"gamebanner/genie_rush.jpg", "gamebanner/star_fisher.jpg"}, c.width,
                                    c.height);
        ASSERT_TRUE(online.ReachHome());
        ASSERT_TRUE(online.RunUntil([&] { return BannerShown(online); }, 5));
        online.Run(1);  // the opening motion
        GameBannerPopup& popup = *online.app.play()->m_gameBannerPopup;
        const auto& picture = *popup.m_gameBannerImage->gameObject().GetComponent<engine::RectTransform>();
        EXPECT_EQ(picture.sizeDelta, c.shown);
        EXPECT_LE(popup.m_gameBannerImage->sprite->pixelSize().x, c.shown.x) << "no pixels kept unseen";

        // The close button is on screen and on top, and a tap there closes the popup.
        engine::UIButton* close = test_support::FindButton(popup.gameObject(), "CLOSE");
        ASSERT_NE(close, nullptr);
        const auto& rt = *close->gameObject().GetComponent<engine::RectTransform>();
        const engine::Rect r = rt.rect();
        // The middle of the button's own rectangle taken to canvas coordinates, which the bounds
        // checks, ButtonAt and the tap below all use.
        const engine::Vector2 centre = rt.localToCanvas().Apply({r.x + r.width / 2, r.y + r.height / 2});
        engine::Engine& e = online.app.engine();
        EXPECT_GT(centre.x, 0);
        EXPECT_GT(centre.y, 0);
        EXPECT_LT(centre.x, e.graphics().width());
        EXPECT_LT(centre.y, e.graphics().height());
        EXPECT_EQ(e.ui().ButtonAt(centre), close);
        e.input().InjectTap(centre);
        online.Run(1);
        EXPECT_FALSE(popup.gameObject().activeSelf());
    }
}

// It comes unasked over the start button: one key gets past it, and the same key then starts the run.
TEST(GameBannerPopup, ReturnClosesItAndThenStartsTheRun) {
    OnlineApp online;
    ASSERT_TRUE(online.ReachHome());
    ASSERT_TRUE(online.RunUntil([&] { return BannerShown(online); }, 5));
    online.Run(1);  // the opening motion
    engine::Input& input = online.app.engine().input();
    // The step between down and up gives the game a frame with the key held; the run afterwards
    // leaves time for the effect before the checks.
    auto press = [&] {
        input.InjectKeyDown(engine::Key::Return);
        online.app.Step();
        input.InjectKeyUp(engine::Key::Return);
        online.Run(1);
    };
    press();
    EXPECT_FALSE(online.app.play()->m_gameBannerPopup->gameObject().activeSelf());
    EXPECT_EQ(online.app.play()->GetPlayState(), CustomEnum::PlayState::HOME) << "closed, not started";
    EXPECT_TRUE(online.app.engine().browser().openedUrls().empty()) << "nor its page opened";
    press();
    EXPECT_NE(online.app.play()->GetPlayState(), CustomEnum::PlayState::HOME);
}

TEST(GameBannerPopup, NothingShowsWithoutAnEligibleBanner) {
    struct Case {
        const char* name;
        std::string feed;
    };
    // Put into the second feed as the bundle ID of its one game, so that the only banner on offer
    // is for the game already running.
    const std::string self = Config::APPLICATION_ID;
    const Case cases[] = {
        {"switched off",
         R"({"isActive":false,"games":[{"isActive":true,"imagePath":"gamebanner/genie_rush.jpg"}]})"},
        {"only this game", R"({"isActive":true,"games":[{"isActive":true,"aosBundleID":")" + self +
                               R"(","imagePath":"gamebanner/genie_rush.jpg"}]})"},
        {"no picture", R"({"isActive":true,"games":[{"isActive":true,"aosBundleID":"x"}]})"},
        {"a missing picture",
         R"({"isActive":true,"games":[{"isActive":true,"imagePath":"gamebanner/none.jpg"}]})"},
        {"not JSON", "nope"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OnlineApp online;
        online.server.AnswerText("GameBanner.json", c.feed);
        ASSERT_TRUE(online.ReachHome());
        // There is no event to wait for when nothing should happen, so the test lets time pass and
        // then looks.
        online.Run(4);
        EXPECT_FALSE(BannerShown(online));
        EXPECT_FALSE(online.app.play()->m_gameBannerPopup->m_dimObj->activeInHierarchy());
        EXPECT_FALSE(online.manager().IsGameBannerPopup());
        // Even a feed that is not JSON, or one that names a missing picture, must fail silently.
        EXPECT_EQ(online.alerts(), 0);
    }
}

TEST(GameBannerPopup, AServerThatNeverAnswersLeavesTheRunInPeace) {
    OnlineApp online;
    online.HoldBack("ourgames.json");  // the badge's feed at start-up
    online.server.Hold("GameBanner.json");
    ASSERT_TRUE(online.app.StartRun());
    online.Run(15);
    // A request left hanging must not be sent a second time while the run goes on.
    EXPECT_EQ(online.server.Asked("GameBanner.json"), 1);
    EXPECT_EQ(online.alerts(), 0) << "nobody asked for the popup or the badge";
    EXPECT_FALSE(BannerShown(online));
}
