#include "ui/pause_ui.h"

#include "app/game_manager.h"
#include "gameplay/play_scene.h"
#include "platform/runtime/engine.h"

void PauseUI::ShowPauseUI() {
    engine().time().SetTimeScale(0);
    gameObject().SetActive(true);
}

void PauseUI::OnTouchButton(const std::string& name) {
    GameManager::Instance().PlaySound(CustomEnum::Sound::BTN_COMMON, false);
    if (name == "CONTINUE") {
        engine().time().SetTimeScale(1);
        gameObject().SetActive(false);
        PlayScene::Instance().SetPlayState(CustomEnum::PlayState::PLAY);
    }
}
