#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace engine {
class GameObject;
class SkeletonGraphic;
}  // namespace engine
class HomeUI;
class OurGamesUI;
class SettingsUI;
class TipPopup;

/// The home screen: starts a run, opens the more-games screen, the settings and the tip popup, carries
/// the sound button and shows the more-games badge. When the run starts its elements slide away.
class HomePanel : public engine::Component {
public:
    // Set in the scene.
    std::vector<HomeUI*> m_homeUIArray;
    engine::GameObject* m_startBtnObj = nullptr;
    /// The clear button over the whole screen, under the others: a tap anywhere else starts too.
    engine::GameObject* m_tapToPlayObj = nullptr;
    OurGamesUI* m_ourGameUI = nullptr;
    TipPopup* m_tipPopup = nullptr;
    SettingsUI* m_settingsUI = nullptr;
    /// The more-games button's badge, with the animations "new", "bang" and "none".
    engine::SkeletonGraphic* m_ourGamesIcon = nullptr;
    /// Starts the run: wired by the scene to the play flow.
    std::function<void()> m_onStart;

    /// On entering READY: hides the start button, slides the elements away, hides the panel 2 s later.
    void SetMoveUI();
    void InvokeActiveFalse();
    void OnTouchButton(const std::string& name);

protected:
    void Start() override;
};
