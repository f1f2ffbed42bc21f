#pragma once
#include <functional>

#include "platform/scene/component.h"

/// The advertisement wrapper: the interstitial shown at every fifth game over.
class AdMobManager : public engine::Component {
public:
    enum class AdType { BANNER = 0, INTERSTITIAL = 1, REWARD_BASED_VIDEO = 2 };

    static AdMobManager& Instance();
    void Initialize();
    void RequestAd(AdType type);
    /// Calls `callBack` exactly once: when the advertisement has closed, or at once without one.
    void ShowInterstitial(std::function<void()> callBack);
};
