/*
 * Provides the shared analytics component through FindOrCreateInstance; initialising and sending
 * have empty bodies, so no event leaves here.
 */
#include "online/firebase_manager.h"

#include "common/instance.h"

FirebaseManager& FirebaseManager::Instance() { return FindOrCreateInstance<FirebaseManager>("FirebaseManager", true); }
void FirebaseManager::InitializeFirebase() {}
void FirebaseManager::SendAnalytics(const std::string&, const std::string&, const std::string&) {}
