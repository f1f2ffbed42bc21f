/*
 * Gives callers a shared services component whose operations do nothing; GetTopPercentPrecess
 * returns nullopt for every score, so callers must cope without a percentage.
 */
#include "online/social_manager.h"

#include "common/instance.h"

SocialManager& SocialManager::Instance() { return FindOrCreateInstance<SocialManager>("SocialManager", true); }
void SocialManager::Init() {}
void SocialManager::ReportScore(int, const std::string&) {}
void SocialManager::InitTopPercent(const std::string&) {}
void SocialManager::ShowLeaderboardUI() {}
std::optional<std::string> SocialManager::GetTopPercentPrecess(int) { return std::nullopt; }
