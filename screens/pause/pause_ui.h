#pragma once
#include <functional>
#include <string>

#include "platform/scene/component.h"

namespace engine {
class GameObject;
}
class PopupCurve;
class SettingsUI;

/// The pause screen: game time stands still while it is shown; it continues the run or restarts it, and
/// opens the settings.
class PauseUI : public engine::Component {
public:
    // Set in the scene.
    engine::GameObject* m_pauseObj = nullptr;
    PopupCurve* m_popupCurve = nullptr;
    SettingsUI* m_settingsUI = nullptr;
    /// Resumes the run: wired by the scene to the play flow, which may refuse (false): the screen stays.
    std::function<bool()> m_onContinue;

    /// On entering PAUSE: stops game time, then shows the screen.
    void ShowPauseUI();
    void OnTouchButton(const std::string& name);

protected:
    void Start() override;
    /// Hidden by whatever means, or unloaded with its scene: game time runs again.
    void OnDisable() override;
};
