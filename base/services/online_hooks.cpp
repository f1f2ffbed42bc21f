/*
 * Fills the game manager's two start-up hooks with lambdas that capture nothing and reach the
 * services only when a hook is called, not when it is wired.
 */
#include "base/services/online_hooks.h"

#include "base/game_manager.h"
#include "base/services/ad_mob_manager.h"
#include "base/services/firebase_manager.h"
#include "base/services/our_games_badge.h"
#include "base/services/social_manager.h"

void WireOnlineServices(GameManager& manager) {
    manager.m_online.startServices = [] {
        FirebaseManager::Instance().InitializeFirebase();
        SocialManager::Instance().Init();
        AdMobManager::Instance().Initialize();
    };
    manager.m_online.checkOurGamesState = [] { OurGamesBadge::CheckOurGamesState(); };
}
