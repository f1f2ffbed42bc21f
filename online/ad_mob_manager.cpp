/*
 * Keeps the advertisement interface without showing anything: ShowInterstitial runs a non-empty
 * callback at once, before it returns.
 */
#include "online/ad_mob_manager.h"

#include "common/instance.h"

AdMobManager& AdMobManager::Instance() { return FindOrCreateInstance<AdMobManager>("AdMobManager", true); }
void AdMobManager::Initialize() {}
void AdMobManager::RequestAd(AdType) {}
void AdMobManager::ShowInterstitial(std::function<void()> callBack) {
    if (callBack) callBack();
}
