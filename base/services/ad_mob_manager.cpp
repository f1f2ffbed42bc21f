/*
 * Drives three kinds of advertisement through the engine's ad network and hands their results back
 * to the game. Requests create or reuse an ad object and load it; the network's events then come
 * back through handlers bound to this manager. An interstitial's callback waits in a member until
 * the close event, while a rewarded video's callback runs on the reward event. Closing either of
 * these two kinds requests the next one.
 */
#include "base/services/ad_mob_manager.h"

#include "base/alert_manager.h"
#include "base/debug_log.h"
#include "base/instance.h"
#include "platform/render/assets.h"
#include "platform/runtime/engine.h"
#include "platform/services/services.h"

AdMobManager::AdMobManager() = default;
AdMobManager::~AdMobManager() {
    ForgetInstance(*this);
}

AdMobManager& AdMobManager::Instance() {
    return FindOrCreateInstance<AdMobManager>("AdMobManager", true);
}

engine::AdNetwork& AdMobManager::Network() const {
    return engine().services().adNetwork();
}

// The video's handlers capture this manager, so they are cleared here; left in place, a later
// event would call into a destroyed object.
void AdMobManager::OnDestroy() {
    // The rewarded video belongs to the network, which outlives this manager.
    if (m_rewardBasedVideo) m_rewardBasedVideo->events = {};
}

void AdMobManager::Initialize() {
    engine::AdNetwork& network = Network();
    network.Initialize(APP_ID);
    // Our house advertisement: a picture of the game's own art (a plain panel until it exists).
    network.SetHouseCreative(engine().assets().sprite("HouseAd"));
}

void AdMobManager::RequestAd(AdType type) {
    switch (type) {
        case AdType::BANNER:
            RequestBanner();
            break;
        case AdType::INTERSTITIAL:
            RequestInterstitial();
            break;
        case AdType::REWARD_BASED_VIDEO:
            RequestRewardBasedVideo();
            break;
    }
}

engine::AdRequest AdMobManager::createAdRequest() const {
    return engine::AdRequest{};
}

// The view is built on the first request and reused afterwards, so its handlers are bound once per
// view.
void AdMobManager::RequestBanner() {
    if (!m_bannerView) InitBanner();
    m_bannerView->LoadAd(createAdRequest());
}

void AdMobManager::InitBanner() {
    m_bannerView = std::make_unique<engine::BannerView>(Network(), BANNER_ID, engine::AdPosition::Top);
    engine::AdEvents& events = m_bannerView->events;
    events.onAdLoaded = [this] { HandleAdLoaded(); };
    events.onAdFailedToLoad = [this](const std::string& message) { HandleAdFailedToLoad(message); };
    events.onAdOpening = [this] { HandleAdOpened(); };
    events.onAdClosed = [this] { HandleAdClosed(); };
    events.onAdLeavingApplication = [this] { HandleAdLeftApplication(); };
}

void AdMobManager::RequestInterstitial() {
    InitInsterstitial();
    m_interstitial->LoadAd(createAdRequest());
}

// Each request gets a new object with its handlers bound before LoadAd runs, so no load event can
// be missed. The previous advertisement is destroyed first, which means a request also discards
// one that was loaded but not shown.
void AdMobManager::InitInsterstitial() {
    if (m_interstitial) m_interstitial->Destroy();
    m_interstitial = std::make_unique<engine::InterstitialAd>(Network(), INTERSTITIAL_ID);
    engine::AdEvents& events = m_interstitial->events;
    events.onAdLoaded = [this] { HandleInterstitialLoaded(); };
    events.onAdFailedToLoad = [this](const std::string& message) { HandleInterstitialFailedToLoad(message); };
    events.onAdOpening = [this] { HandleInterstitialOpened(); };
    events.onAdClosed = [this] { HandleInterstitialClosed(); };
    events.onAdLeavingApplication = [this] { HandleInterstitialLeftApplication(); };
}

// Stores a pointer to the network's own video object, which this manager does not own. Until this
// has run the pointer is null, and both requesting and showing a rewarded video return without
// doing anything.
void AdMobManager::InitRewardBasedVideo() {
    m_rewardBasedVideo = &Network().rewardBasedVideo();
    engine::RewardedAdEvents& events = m_rewardBasedVideo->events;
    events.onAdLoaded = [this] { HandleRewardBasedVideoLoaded(); };
    events.onAdFailedToLoad = [this](const std::string& message) {
        HandleRewardBasedVideoFailedToLoad(message);
    };
    events.onAdOpening = [this] { HandleRewardBasedVideoOpened(); };
    events.onAdStarted = [this] { HandleRewardBasedVideoStarted(); };
    events.onAdRewarded = [this](const engine::AdReward& reward) { HandleRewardBasedVideoRewarded(reward); };
    events.onAdClosed = [this] { HandleRewardBasedVideoClosed(); };
    events.onAdLeavingApplication = [this] { HandleRewardBasedVideoLeftApplication(); };
}

// A video that is already loaded is kept, so repeated requests do not load over it.
void AdMobManager::RequestRewardBasedVideo() {
    if (!m_rewardBasedVideo || m_rewardBasedVideo->IsLoaded()) return;
    m_rewardBasedVideo->LoadAd(createAdRequest(), REWARDED_ID);
}

void AdMobManager::ShowInterstitial(std::function<void()> callBack) {
    if (!m_interstitial) return;
    // Stored before Show, because the close handler looks for the callback in this member.
    m_interstitialCallBack = std::move(callBack);
    // A loaded advertisement that still cannot be shown goes the same way, so the caller's callback
    // always runs. No advertisement is nothing the player needs to hear of: the game goes straight on.
    if (m_interstitial->IsLoaded() && m_interstitial->Show()) return;
    DebugLog::Log("No interstitial to show: going on without one");
    if (m_interstitialCallBack) m_interstitialCallBack();
}

void AdMobManager::ShowRewardBasedVideo(int bonusCoin, std::function<void()> callbackFunc) {
    if (!m_rewardBasedVideo) return;
    // The coins and the callback are stored only when a video is ready, so a refused show leaves
    // the earlier values as they were. The player asked for this video, so its absence is reported
    // with an alert, unlike a missing interstitial.
    if (m_rewardBasedVideo->IsLoaded()) {
        m_bonusCoin = bonusCoin;
        m_callbackFinishedAd = std::move(callbackFunc);
        m_rewardBasedVideo->Show();
    } else {
        AlertManager::Instance().ShowCommError();
    }
}

void AdMobManager::AdmobDestroy(AdType type) {
    switch (type) {
        case AdType::INTERSTITIAL:
            // The object stays, destroyed: a later ShowInterstitial still answers its caller.
            if (m_interstitial) m_interstitial->Destroy();
            break;
        case AdType::BANNER:
            // Dropped, not kept destroyed, so a later banner request builds a new view instead of
            // loading into a dead one.
            m_bannerView.reset();
            break;
        // Nothing to release: the video object belongs to the network.
        case AdType::REWARD_BASED_VIDEO:
            break;
    }
}

void AdMobManager::InvokeInterstitialCallBack() {
    // Taken out first, so a callback that shows another advertisement keeps its own callback.
    std::function<void()> callBack = std::move(m_interstitialCallBack);
    // A moved-from std::function has an unspecified state, so the member is cleared explicitly
    // before the callback can run and store a new one.
    m_interstitialCallBack = nullptr;
    if (callBack) callBack();
}

// The next interstitial is requested before the caller's callback runs, so loading is already
// under way when the game continues. The callback itself stays in the member for the 0.1 s delay
// and is taken out by InvokeInterstitialCallBack.
void AdMobManager::HandleInterstitialClosed() {
    RequestInterstitial();
    if (m_interstitialCallBack) Invoke(&AdMobManager::InvokeInterstitialCallBack, 0.1f);
}

void AdMobManager::HandleRewardBasedVideoRewarded(const engine::AdReward&) {
    if (!m_callbackFinishedAd) return;
    // Taken out and cleared before the call, so a second reward event finds no callback and
    // returns early, and a callback that shows another video can store its own.
    std::function<void()> callback = std::move(m_callbackFinishedAd);
    m_callbackFinishedAd = nullptr;
    callback();
    m_isRewarded = true;
}

void AdMobManager::HandleRewardBasedVideoClosed() {
    if (m_isRewarded && m_bonusCoin > 0) {
        m_isRewarded = false;
        m_bonusCoin = 0;
    }
    // Prepares the next video as soon as this one closes.
    RequestRewardBasedVideo();
}
