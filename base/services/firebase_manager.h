#pragma once
#include <atomic>
#include <string>

#include "platform/scene/component.h"
#include "platform/services/analytics.h"

/// The analytics wrapper: checks the analytics' dependencies at start-up, switches collection on when
/// they are available, and logs the button presses the screens report.
class FirebaseManager : public engine::Component {
public:
    ~FirebaseManager() override;
    static FirebaseManager& Instance();

    /// Starts the dependency check and returns at once; the check completes on its own thread.
    void InitializeFirebase();
    /// An event named `screenName` with the parameter `eventName` = `eventCode`, whatever the check said.
    void SendAnalytics(const std::string& screenName, const std::string& eventName,
                       const std::string& eventCode);
    /// An event named `screenName` without parameters.
    void SendAnalytics(const std::string& screenName);

    /// Unavailable for an unspecified reason until the check completes; written by the check's thread.
    std::atomic<engine::DependencyStatus> dependencyStatus{engine::DependencyStatus::UnavailableOther};

protected:
    void OnDestroy() override;

private:
    bool m_checkStarted = false;
};
