/*
 * Runs the advertisement manager against the engine's simulated network and counts the callbacks
 * that reach the caller. A test calls Start, requests an advertisement, steps through the loading
 * time, shows it, closes it on the network, and steps again so that the event arrives. An
 * interstitial that was requested answers its caller once, whether or not it could be shown. A
 * rewarded video that is not loaded opens an alert instead and does not call back.
 */
#include "base/services/ad_mob_manager.h"

#include <gtest/gtest.h>

#include "assets/register_resources.h"
#include "base/alert_manager.h"
#include "base/game_manager.h"
#include "platform/native/alert_dialog.h"
#include "platform/services/services.h"
#include "support/test_engine.h"

using test_support::TestEngine;

namespace {

constexpr int kLoadFrames = 30;  // the network's default half second

// The manager as the game has it: the game manager's start-up initialised it.
struct AdMobManagerTest : ::testing::Test {
    // Shares its name with the namespace. Writing engine:: still finds the namespace, because a
    // name before :: is not looked up among variables.
    TestEngine engine;
    AdMobManager* ads = nullptr;
    int callbacks = 0;

    void SetUp() override {
        // Done before Start, so that the game manager comes up with the embedded resources in
        // place and in an empty scene.
        RegisterEmbeddedResources(engine->resources());
        engine.EmptyScene();
    }
    AdMobManager& Start(engine::AdNetworkOptions options = {}) {
        // The options come first, because the game manager's start-up initialises the network.
        // Instance is called for its effect of bringing the manager up, and the Step after it runs
        // that start-up.
        engine->services().SetOptions(options);
        GameManager::Instance();
        engine.Step();
        ads = &AdMobManager::Instance();
        return *ads;
    }
    engine::AdNetwork& network() { return engine->services().adNetwork(); }
    int alerts() { return engine->alerts().openCount(); }
    std::function<void()> Counting() {
        // Holds a pointer to the fixture, so the callback must not be run after the test has
        // ended.
        return [this] { ++callbacks; };
    }
};

}  // namespace

TEST_F(AdMobManagerTest, StartUpInitialisesTheNetworkWithTheApplicationId) {
    Start();
    EXPECT_TRUE(network().isInitialized());
    EXPECT_EQ(network().appId(), AdMobManager::APP_ID);
}

TEST_F(AdMobManagerTest, TheCallbackRunsOnceATenthOfASecondAfterTheAdCloses) {
    AdMobManager& a = Start();
    a.RequestAd(AdMobManager::AdType::INTERSTITIAL);
    engine.Step(kLoadFrames);
    engine::InterstitialAd* shown = a.interstitial();
    ASSERT_TRUE(shown->IsLoaded());

    a.ShowInterstitial(Counting());
    EXPECT_TRUE(network().isShowingFullScreenAd());
    EXPECT_EQ(network().interstitialsShown(), 1);
    engine.Step(10);
    EXPECT_EQ(callbacks, 0);  // waits for the player

    network().CloseFullScreenAd();
    engine.Step();  // the close event arrives and the next interstitial starts loading
    // From here on the old pointer is compared but not used, since the manager has moved on to
    // another interstitial.
    EXPECT_NE(a.interstitial(), shown);
    EXPECT_FALSE(a.interstitial()->IsLoaded());
    // With the single step after it this makes six frames, 0.1 s at sixty a second: the fifth must
    // still be silent and the sixth calls back.
    engine.Step(5);
    EXPECT_EQ(callbacks, 0);
    engine.Step();  // 0.1 s of game time after the close
    EXPECT_EQ(callbacks, 1);
    // Long enough for a second, unwanted callback to show, and for the next interstitial to finish
    // loading.
    engine.Step(kLoadFrames);
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(a.interstitial()->IsLoaded());
    EXPECT_EQ(alerts(), 0);
}

struct NotReadyCase {
    const char* name;
    // False makes the network answer a request with no advertisement.
    bool fill;
    int framesAfterRequest;
};

class AdMobManagerNotReadyTest : public AdMobManagerTest,
                                 public ::testing::WithParamInterface<NotReadyCase> {};

TEST_P(AdMobManagerNotReadyTest, TheCallbackRunsAtOnceWithoutAnAlert) {
    AdMobManager& a = Start({.fill = GetParam().fill});
    a.RequestAd(AdMobManager::AdType::INTERSTITIAL);
    engine.Step(GetParam().framesAfterRequest);
    a.ShowInterstitial(Counting());
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(alerts(), 0) << "no advertisement is not the player's error";
    EXPECT_FALSE(network().isShowingFullScreenAd());
    // Twice the loading time: in the StillLoading case the advertisement has arrived by now, and
    // it must neither open late nor call back again.
    engine.Step(kLoadFrames * 2);
    EXPECT_EQ(callbacks, 1);
}

// The name becomes part of the test's name, so it has to consist of letters, digits and
// underscores. NoFill waits one frame past the loading time, so that the failure has arrived;
// StillLoading waits for none.
INSTANTIATE_TEST_SUITE_P(Offline, AdMobManagerNotReadyTest,
                         ::testing::Values(NotReadyCase{"NoFill", false, kLoadFrames + 1},
                                           NotReadyCase{"StillLoading", true, 0}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(AdMobManagerTest, EachRequestDiscardsTheLoadedInterstitial) {
    AdMobManager& a = Start();
    a.RequestAd(AdMobManager::AdType::INTERSTITIAL);
    engine.Step(kLoadFrames);
    ASSERT_TRUE(a.interstitial()->IsLoaded());
    a.RequestAd(AdMobManager::AdType::INTERSTITIAL);  // the next home screen
    EXPECT_FALSE(a.interstitial()->IsLoaded());
    // The second request put a fresh, unloaded interstitial in place of the ready one, so this
    // takes the path for one that is not ready: an immediate callback and nothing shown.
    a.ShowInterstitial(Counting());
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(alerts(), 0);
    EXPECT_EQ(network().interstitialsShown(), 0);
}

TEST_F(AdMobManagerTest, NoInterstitialYetMeansNoCallbackAndNoAlert) {
    AdMobManager& a = Start();
    // Without an earlier request the callback is dropped, so a caller that waits for it must have
    // requested an interstitial before.
    a.ShowInterstitial(Counting());
    engine.Step();
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(alerts(), 0);
}

TEST_F(AdMobManagerTest, ADestroyedInterstitialStillAnswersItsCaller) {
    AdMobManager& a = Start();
    a.RequestAd(AdMobManager::AdType::INTERSTITIAL);
    engine.Step(kLoadFrames);
    a.AdmobDestroy(AdMobManager::AdType::INTERSTITIAL);
    // Destroying differs from not having requested one: the callback still runs, and at once.
    a.ShowInterstitial(Counting());
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(alerts(), 0);
}

TEST_F(AdMobManagerTest, TheRewardedVideoCallsBackOnItsRewardAndPreloadsTheNext) {
    AdMobManager& a = Start();
    a.RequestAd(AdMobManager::AdType::REWARD_BASED_VIDEO);  // before InitRewardBasedVideo: nothing
    a.InitRewardBasedVideo();
    a.ShowRewardBasedVideo(10, Counting());  // not loaded: the alert, no callback
    EXPECT_EQ(alerts(), 1);
    EXPECT_EQ(callbacks, 0);

    a.RequestAd(AdMobManager::AdType::REWARD_BASED_VIDEO);
    engine.Step(kLoadFrames);
    engine::RewardBasedVideoAd& video = network().rewardBasedVideo();
    ASSERT_TRUE(video.IsLoaded());
    EXPECT_EQ(video.unitId(), AdMobManager::REWARDED_ID);
    // The video is one object that the network keeps and reuses, so unlike a banner or an
    // interstitial it is still loaded afterwards.
    a.AdmobDestroy(AdMobManager::AdType::REWARD_BASED_VIDEO);  // does nothing
    a.ShowRewardBasedVideo(10, Counting());
    // The amount is held from showing until the reward has been handed out, then goes back to 0
    // together with the rewarded flag.
    EXPECT_EQ(a.bonusCoin(), 10);
    engine.Step();
    network().CloseFullScreenAd();
    engine.Step();
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(a.isRewarded());
    EXPECT_EQ(a.bonusCoin(), 0);
    // No request is made here: closing the video has already started the next load.
    engine.Step(kLoadFrames);
    EXPECT_TRUE(video.IsLoaded());
}

TEST_F(AdMobManagerTest, ADestroyedBannerComesBackOnTheNextRequest) {
    AdMobManager& a = Start();
    a.RequestAd(AdMobManager::AdType::BANNER);
    engine.Step(kLoadFrames);
    ASSERT_TRUE(a.bannerView()->isVisible());
    a.AdmobDestroy(AdMobManager::AdType::BANNER);
    EXPECT_EQ(a.bannerView(), nullptr);
    // The view is gone after the destroy, so this request has to create a new one and not just
    // reload it.
    a.RequestAd(AdMobManager::AdType::BANNER);
    engine.Step(kLoadFrames);
    EXPECT_TRUE(a.bannerView()->isVisible());
}

TEST_F(AdMobManagerTest, AFailedLoadWaitsForTheNextRequest) {
    AdMobManager& a = Start({.fill = false});
    a.RequestAd(AdMobManager::AdType::INTERSTITIAL);
    // One frame beyond the loading time, so that the failure has been delivered before the options
    // change.
    engine.Step(kLoadFrames + 1);
    engine->services().SetOptions(engine::AdNetworkOptions{.fill = true});  // the network could fill now
    // Time enough for two loads, so a retry by the manager would have succeeded by now.
    engine.Step(kLoadFrames * 2);
    EXPECT_FALSE(a.interstitial()->IsLoaded()) << "nothing retries the failed load";
    EXPECT_EQ(alerts(), 0) << "the failure is silent until an advertisement is due";
    a.RequestAd(AdMobManager::AdType::INTERSTITIAL);  // the next home screen
    engine.Step(kLoadFrames);
    EXPECT_TRUE(a.interstitial()->IsLoaded());
}
