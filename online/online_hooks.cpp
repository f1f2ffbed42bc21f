/*
 * Fills two of the game manager's hooks with lambdas, so wiring alone starts nothing: the services
 * start and the badge is checked when the hooks are called.
 */
#include "online/online_hooks.h"

#include "manager/game_manager.h"
#include "online/ad_mob_manager.h"
#include "online/firebase_manager.h"
#include "online/our_games_badge.h"
#include "online/social_manager.h"

void WireOnlineServices(GameManager& manager) {
    manager.m_online.startServices = [] {
        FirebaseManager::Instance().InitializeFirebase();
        SocialManager::Instance().Init();
        AdMobManager::Instance().Initialize();
    };
    manager.m_online.checkOurGamesState = [] { OurGamesBadge::CheckOurGamesState(); };
}
