/*
 * Hides the home screen on request and answers its buttons: each press plays the click, and
 * "START" also readies play.
 */
#include "ui/home_panel.h"

#include "app/game_manager.h"
#include "gameplay/play_scene.h"
#include "platform/scene/game_object.h"

void HomePanel::SetMoveUI() { gameObject().SetActive(false); }

void HomePanel::OnTouchButton(const std::string& name) {
    GameManager::Instance().PlaySound(CustomEnum::Sound::BTN_COMMON, false);
    if (name == "START") PlayScene::Instance().SetPlayState(CustomEnum::PlayState::READY);
}
