#include "base/services/firebase_manager.h"

#include "base/instance.h"
#include "platform/runtime/engine.h"
#include "platform/services/services.h"

FirebaseManager::~FirebaseManager() {
    ForgetInstance(*this);
}

FirebaseManager& FirebaseManager::Instance() {
    return FindOrCreateInstance<FirebaseManager>("FirebaseManager", true);
}

void FirebaseManager::InitializeFirebase() {
    engine::Analytics& analytics = engine().services().analytics();
    m_checkStarted = true;
    // Runs on the check's worker thread: it touches only the atomic status and the analytics' own
    // thread-safe switch.
    analytics.CheckAndFixDependenciesAsync([this, &analytics](engine::DependencyStatus status) {
        dependencyStatus = status;
        if (status == engine::DependencyStatus::Available) analytics.SetAnalyticsCollectionEnabled(true);
    });
}

void FirebaseManager::OnDestroy() {
    // A check still running must not write into a destroyed manager.
    if (m_checkStarted) engine().services().analytics().CancelDependencyCallbacks();
}

void FirebaseManager::SendAnalytics(const std::string& screenName, const std::string& eventName,
                                    const std::string& eventCode) {
    engine().services().analytics().LogEvent(screenName, eventName, eventCode);
}

void FirebaseManager::SendAnalytics(const std::string& screenName) {
    engine().services().analytics().LogEvent(screenName);
}
