#include "play/play_panel.h"

#include "base/game_manager.h"
#include "platform/scene/game_object.h"
#include "platform/ui/ui_image.h"
#include "play/play_scene.h"
#include "play/score_ui.h"

namespace {
constexpr double kDoubleJumpFrameSeconds = 0.05;
}

void PlayPanel::Start() {
    gameObject().SetActive(false);
    SetIsDoubleJumpScreen(false);
}

void PlayPanel::ShowUI() {
    gameObject().SetActive(true);
}

void PlayPanel::SetScore(const std::string& score) {
    m_scoreUI->SetScore(score);
}

void PlayPanel::OnTouchButton(const std::string& name) {
    GameManager::Instance().PlaySound(CustomEnum::Sound::BTN_COMMON, false);
    PlayScene* playScene = PlayScene::Instance();
    if (name == "PAUSE" && playScene) playScene->PressPause();
}

void PlayPanel::SetIsDoubleJumpScreen(bool value) {
    m_isDoubleJumpScreen = value;
    m_djScreenImage->gameObject().SetActive(value);
    if (!value) return;
    // Only one flashing routine at a time: turning the screen on again while an older routine still
    // waits (on twice, or off and on within a frame's wait) would otherwise flip the frames twice as
    // fast as the art is made for.
    StopCoroutine(m_djScreenRoutine);
    m_djScreenRoutine = StartCoroutine(CDoulbeJumpScreen());
}

engine::Routine PlayPanel::CDoulbeJumpScreen() {
    int index = 0;
    while (m_isDoubleJumpScreen) {
        // A calm screen keeps the glow still.
        m_djScreenImage->sprite =
            m_djScreenSprite[GameManager::Instance().IsCalmScreen() ? 0 : size_t(index)];
        index = (index + 1) % 2;
        co_await engine::WaitForSeconds(kDoubleJumpFrameSeconds);
    }
}
