#pragma once
#include <functional>
#include <memory>
#include <string>

#include "build_settings.h"
#include "platform/scene/component.h"

namespace engine {
class AdNetwork;
class BannerView;
class InterstitialAd;
class RewardBasedVideoAd;
struct AdRequest;
struct AdReward;
}  // namespace engine

/// The advertisement wrapper. The game preloads an interstitial at every home screen and shows it at
/// every fifth game over; the banner and the rewarded video are offered but not used.
class AdMobManager : public engine::Component {
public:
    enum class AdType { BANNER = 0, INTERSTITIAL = 1, REWARD_BASED_VIDEO = 2 };

    static inline const std::string APP_ID = build_settings::AD_APP_ID;
    static inline const std::string REWARDED_ID = build_settings::AD_REWARDED_ID;
    static inline const std::string BANNER_ID = "test banner id";
    static inline const std::string INTERSTITIAL_ID = build_settings::AD_INTERSTITIAL_ID;

    AdMobManager();
    ~AdMobManager() override;

    static AdMobManager& Instance();
    static void OutputMessage(const std::string& message) { m_outputMessage = message; }

    /// Called when the rewarded video grants its reward.
    std::function<void()> m_callbackFinishedAd;

    void Initialize();
    void RequestAd(AdType type);
    void RequestBanner();
    void InitBanner();
    void RequestInterstitial();
    void InitInsterstitial();
    engine::AdRequest createAdRequest() const;
    /// Must come before any rewarded-video request or show.
    void InitRewardBasedVideo();
    void RequestRewardBasedVideo();
    /// Calls `callBack` exactly once: 0.1 s after the player closes the advertisement, or at once, without
    /// a word, when none has loaded.
    void ShowInterstitial(std::function<void()> callBack);
    void ShowRewardBasedVideo(int bonusCoin, std::function<void()> callbackFunc);
    void AdmobDestroy(AdType type);
    void InvokeInterstitialCallBack();

    void HandleAdLoaded() {}
    void HandleAdFailedToLoad(const std::string&) {}
    void HandleAdOpened() {}
    void HandleAdClosing() {}
    void HandleAdClosed() {}
    void HandleAdLeftApplication() {}

    void HandleInterstitialLoaded() {}
    void HandleInterstitialFailedToLoad(const std::string&) {}
    void HandleInterstitialOpened() {}
    void HandleInterstitialClosing() {}
    void HandleInterstitialClosed();
    void HandleInterstitialLeftApplication() {}

    void HandleRewardBasedVideoLoaded() {}
    void HandleRewardBasedVideoFailedToLoad(const std::string&) {}
    void HandleRewardBasedVideoOpened() {}
    void HandleRewardBasedVideoStarted() {}
    void HandleRewardBasedVideoRewarded(const engine::AdReward& reward);
    void HandleRewardBasedVideoClosed();
    void HandleRewardBasedVideoLeftApplication() {}

    engine::InterstitialAd* interstitial() const { return m_interstitial.get(); }
    engine::BannerView* bannerView() const { return m_bannerView.get(); }
    int bonusCoin() const { return m_bonusCoin; }
    bool isRewarded() const { return m_isRewarded; }

protected:
    void OnDestroy() override;

private:
    engine::AdNetwork& Network() const;

    std::unique_ptr<engine::BannerView> m_bannerView;
    std::unique_ptr<engine::InterstitialAd> m_interstitial;
    engine::RewardBasedVideoAd* m_rewardBasedVideo = nullptr;  // the network's shared instance
    float m_deltaTime = 0;                                     // kept from the phone build; unused
    static inline std::string m_outputMessage;                 // written through OutputMessage, never read
    int m_bonusCoin = 0;
    bool m_isRewarded = false;
    std::function<void()> m_interstitialCallBack;
};
