/*
 * Freezes game time while the pause screen is up. Showing it sets the time scale to 0, and the
 * scale returns to 1 only when the object is disabled, so whatever hides the screen also resumes
 * time.
 */
#include "ui/pause_ui.h"

#include "app/game_manager.h"
#include "gameplay/play_scene.h"
#include "platform/runtime/engine.h"
#include "ui/popup_curve.h"

void PauseUI::Start() {
    gameObject().SetActive(false);
}

// Also runs through Start's hiding.
void PauseUI::OnDisable() {
    engine().time().SetTimeScale(1);
}

void PauseUI::ShowPauseUI() {
    engine().time().SetTimeScale(0);
    gameObject().SetActive(true);
    m_pauseObj->SetActive(true);
}

void PauseUI::OnTouchButton(const std::string& name) {
    GameManager::Instance().PlaySound(CustomEnum::Sound::BTN_COMMON, false);
    if (name == "RESTART") {
        GameManager::Instance().ChangeScene("PlayScene");
    } else if (name == "CONTINUE") {
        PlayScene::Instance().SetPlayState(CustomEnum::PlayState::PLAY);
        // The panel's close hides the pause screen too, which lets game time run again.
        m_popupCurve->m_isClose = true;
    }
}
