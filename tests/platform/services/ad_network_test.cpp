/*
 * Checks the ad network through its interstitial, rewarded video and banner ads: loading, showing,
 * closing and destroying. The ads raise their events into a shared log while the engine steps, not
 * inside LoadAd or Show, so a test acts, steps and then compares the whole log, which fixes both
 * the events and their order. With the default options a load takes 30 steps. The views the ads
 * put up are found by name, and their buttons are clicked from there.
 */
#include "platform/services/ad_network.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/scene/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_system.h"
#include "support/service_views.h"
#include "support/test_engine.h"

using namespace engine;
using test_support::TestEngine;

namespace {

struct AdNetworkTest : ::testing::Test {
    TestEngine engine;
    // Declared after the engine it is built on, so it is destroyed before it.
    test_support::StandaloneService<AdNetwork> network{*engine};
    std::vector<std::string> log;

    void SetUp() override {
        engine.EmptyScene();
        Open({});
    }
    // Makes a new network in place of the one from SetUp; with initialize false it is left
    // uninitialised, and loads on it fail.
    void Open(AdNetworkOptions options, bool initialize = true) {
        network.Make(options);
        if (initialize) network->Initialize("house-app");
    }
    // Sets the five handlers that the ad kinds share; the video's own two are set in its test.
    // They hold this, so the ads must not raise events after the fixture is gone.
    void Record(AdEvents& e) {
        e.onAdLoaded = [this] { log.push_back("loaded"); };
        e.onAdFailedToLoad = [this](const std::string& m) { log.push_back("failed: " + m); };
        e.onAdOpening = [this] { log.push_back("opening"); };
        e.onAdClosed = [this] { log.push_back("closed"); };
        e.onAdLeavingApplication = [this] { log.push_back("leaving"); };
    }
    std::unique_ptr<InterstitialAd> LoadedInterstitial() {
        auto ad = std::make_unique<InterstitialAd>(*network, "unit");
        Record(ad->events);
        ad->LoadAd({});
        engine.Step(30);
        // EXPECT and not ASSERT, because an ASSERT returns without a value and can't be used in a
        // function that gives one back.
        EXPECT_TRUE(ad->IsLoaded());
        // Drops the loaded event, so that the tests see only what follows from showing the ad.
        log.clear();
        return ad;
    }
    UIButton* AdButton(const std::string& view, const std::string& name) {
        GameObject* root = test_support::FindServiceView(*engine, view);
        return root ? test_support::FindButton(*root, name) : nullptr;
    }
};

}  // namespace

TEST_F(AdNetworkTest, AnInterstitialLoadsAfterTheDelayInRealTime) {
    InterstitialAd ad(*network, "unit");
    Record(ad.events);
    ad.LoadAd({});
    engine->time().SetTimeScale(0);  // a paused game does not hold the network up
    engine.Step(29);
    EXPECT_FALSE(ad.IsLoaded());
    EXPECT_TRUE(log.empty());
    engine.Step();
    EXPECT_TRUE(ad.IsLoaded());
    EXPECT_EQ(log, std::vector<std::string>{"loaded"});
}

TEST_F(AdNetworkTest, LoadsFailWithoutFillOrBeforeInitialisation) {
    // Each row breaks one condition only: no fill with the network initialised, or fill with it
    // uninitialised.
    struct Case {
        bool fill;
        bool initialize;
        std::string expected;
    };
    for (const Case& c : {Case{false, true, "failed: No fill"},
                          Case{true, false, "failed: The ad network has not been initialised"}}) {
        log.clear();
        Open({.fill = c.fill, .loadDelaySeconds = 0}, c.initialize);
        InterstitialAd ad(*network, "unit");
        Record(ad.events);
        ad.LoadAd({});
        EXPECT_TRUE(log.empty());  // never inside the call
        engine.Step(2);
        EXPECT_FALSE(ad.IsLoaded());
        EXPECT_EQ(log, std::vector<std::string>{c.expected});
        EXPECT_FALSE(ad.Show());
        EXPECT_EQ(network->interstitialsShown(), 0);
    }
}

TEST_F(AdNetworkTest, AShownInterstitialCoversTheScreenUntilItsCloseButtonIsTapped) {
    auto ad = LoadedInterstitial();
    ASSERT_TRUE(ad->Show());
    EXPECT_EQ(network->interstitialsShown(), 1);
    GameObject* view = test_support::FindServiceView(*engine, "Advertisement");
    ASSERT_TRUE(view);
    EXPECT_EQ(view->GetComponent<Canvas>()->sortingOrder, AdNetwork::kFullScreenSortingOrder);
    engine.Step();
    EXPECT_EQ(log, std::vector<std::string>{"opening"});
    EXPECT_TRUE(engine->ui().IsPointerOverUI({320, 568}));  // the game under it gets no touches

    engine->input().InjectTap({640 - 64, 1136 - 64});
    engine.Step(2);
    EXPECT_EQ(log, (std::vector<std::string>{"opening", "closed"}));
    EXPECT_FALSE(network->isShowingFullScreenAd());
    EXPECT_FALSE(ad->IsLoaded());  // shown once
    EXPECT_FALSE(ad->Show());
}

TEST_F(AdNetworkTest, TheBackKeyClosesTheAdAndATapOnItLeavesTheApplication) {
    auto ad = LoadedInterstitial();
    ad->Show();
    // The click and the key both come before the step, while the opening event is still waiting,
    // and the log must still come out in that order.
    AdButton("Advertisement", "AD")->Click();
    engine->input().InjectKeyDown(Key::Escape);
    engine.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"opening", "leaving", "closed"}));
}

TEST_F(AdNetworkTest, ReturnClosesTheAdAsTheBackKeyDoesAndSpaceDoesNot) {
    // One key plays the whole game: Return (a gamepad's A) gets past the advertisement as it gets past
    // a notice, while Space, the jump a player may still be pressing, leaves it on screen.
    for (Key key : {Key::Return, Key::Escape}) {
        auto ad = LoadedInterstitial();
        ad->Show();
        engine->input().InjectKeyDown(Key::Space);
        engine.Step();
        EXPECT_TRUE(network->isShowingFullScreenAd()) << "Space";
        // Released first, so that the next frame has only the key under test.
        engine->input().InjectKeyUp(Key::Space);
        engine->input().InjectKeyDown(key);
        engine.Step();
        EXPECT_FALSE(network->isShowingFullScreenAd()) << int(key);
        EXPECT_EQ(log, (std::vector<std::string>{"opening", "closed"})) << int(key);
        engine->input().InjectKeyUp(key);
        engine.Step();
    }
}

TEST_F(AdNetworkTest, AClosedHandlerMayDestroyTheAdThatRaisedIt) {
    auto ad = LoadedInterstitial();
    ad->events.onAdClosed = [&] {
        log.push_back("closed");
        // The assignment destroys the ad, and its stored handler with it, while that handler is
        // running; the next line still needs the captured reference, so the handler has to outlive
        // the ad that raised it.
        ad = std::make_unique<InterstitialAd>(*network, "next");  // what a game does to preload the next
        ad->LoadAd({});
    };
    ad->Show();
    network->CloseFullScreenAd();
    engine.Step();
    // The new ad has no recording handlers, so its load leaves no entry here.
    EXPECT_EQ(log, (std::vector<std::string>{"opening", "closed"}));
    engine.Step(30);
    EXPECT_TRUE(ad->IsLoaded());
}

TEST_F(AdNetworkTest, ADestroyedAdDeliversNothingMoreAndTakesItsViewDown) {
    auto ad = LoadedInterstitial();
    ad->Show();
    // Comes before any step, so even the opening event of the Show above is still waiting and must
    // be dropped.
    ad->Destroy();
    engine.Step();
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(network->isShowingFullScreenAd());
    EXPECT_FALSE(test_support::FindServiceView(*engine, "Advertisement"));

    ad->LoadAd({});
    // One step more than a load needs, to show that a destroyed ad doesn't load again.
    engine.Step(31);
    EXPECT_FALSE(ad->IsLoaded());
}

TEST_F(AdNetworkTest, OnlyOneFullScreenAdAtATime) {
    auto first = LoadedInterstitial();
    auto second = LoadedInterstitial();
    EXPECT_TRUE(first->Show());
    EXPECT_FALSE(second->Show());
    // A refused Show does not use the ad up.
    EXPECT_TRUE(second->IsLoaded());
    EXPECT_EQ(network->interstitialsShown(), 1);
}

TEST_F(AdNetworkTest, TheRewardedVideoRewardsThePlayerWhoClosesIt) {
    RewardBasedVideoAd& video = network->rewardBasedVideo();
    Record(video.events);
    video.events.onAdStarted = [this] { log.push_back("started"); };
    video.events.onAdRewarded = [this](const AdReward& r) { log.push_back("rewarded " + r.type); };
    video.LoadAd({}, "rewarded-unit");
    engine.Step(30);
    EXPECT_EQ(video.unitId(), "rewarded-unit");
    ASSERT_TRUE(video.Show());
    engine.Step();
    network->CloseFullScreenAd();
    engine.Step();
    // The reward comes before the close, and its type is "reward" here, hence the doubled word.
    EXPECT_EQ(log, (std::vector<std::string>{"loaded", "opening", "started", "rewarded reward", "closed"}));
    EXPECT_EQ(network->rewardedVideosShown(), 1);
    EXPECT_EQ(network->interstitialsShown(), 0);
}

TEST_F(AdNetworkTest, ABannerShowsOnceLoadedAndATapOpensAndReturns) {
    BannerView banner(*network, "banner-unit", AdPosition::Top);
    Record(banner.events);
    banner.LoadAd({});
    EXPECT_FALSE(banner.isVisible());
    engine.Step(30);
    EXPECT_TRUE(banner.isVisible());
    AdButton("Banner", "AD")->Click();
    engine.Step();
    // Nothing is closed by hand here: the tap alone brings opening, leaving and closed, all in one
    // step.
    EXPECT_EQ(log, (std::vector<std::string>{"loaded", "opening", "leaving", "closed"}));
    banner.Destroy();
    EXPECT_FALSE(banner.isVisible());
    EXPECT_FALSE(test_support::FindServiceView(*engine, "Banner"));
}

TEST_F(AdNetworkTest, ABannerWithoutFillStaysHidden) {
    network->SetOptions({.fill = false});
    BannerView banner(*network, "banner-unit", AdPosition::Bottom);
    Record(banner.events);
    banner.LoadAd({});
    engine.Step(30);
    EXPECT_FALSE(banner.isVisible());
    EXPECT_EQ(log, std::vector<std::string>{"failed: No fill"});
}
