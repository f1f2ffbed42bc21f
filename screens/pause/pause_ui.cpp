#include "screens/pause/pause_ui.h"

#include "base/game_manager.h"
#include "platform/core/time.h"
#include "platform/runtime/engine.h"
#include "platform/scene/game_object.h"
#include "screens/settings/settings_ui.h"
#include "widgets/popup_curve.h"

void PauseUI::Start() {
    gameObject().SetActive(false);
}

void PauseUI::OnDisable() {
    engine().time().SetTimeScale(1);
}

void PauseUI::ShowPauseUI() {
    engine().time().SetTimeScale(0);
    gameObject().SetActive(true);
    // Paused again while the panel was still closing from a CONTINUE: it opens afresh instead of
    // finishing the close, which would hide the screen and leave the run paused with nothing shown.
    m_popupCurve->ShowPopup();
}

void PauseUI::OnTouchButton(const std::string& name) {
    GameManager::Instance().PlaySound(CustomEnum::Sound::BTN_COMMON, false);
    if (name == "RESTART") {
        GameManager::Instance().ChangeScene("PlayScene");
    } else if (name == "CONTINUE") {
        if (m_onContinue && !m_onContinue()) return;
        // The panel's close hides the pause screen too, which lets game time run again.
        m_popupCurve->m_isClose = true;
    } else if (name == "SETTINGS") {
        m_settingsUI->ShowSettingsUI();
    }
}
