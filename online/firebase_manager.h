/*
 * Declares the analytics component, reached through Instance(), whose events carry a screen name,
 * an event name and an event code.
 */
#pragma once
#include <string>

#include "platform/scene/component.h"

/// Analytics: button presses logged as events.
class FirebaseManager : public engine::Component {
public:
    static FirebaseManager& Instance();
    void InitializeFirebase();
    void SendAnalytics(const std::string& screenName, const std::string& eventName, const std::string& eventCode);
};
