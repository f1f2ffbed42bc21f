#include "play/play_scene.h"

#include "base/alert_manager.h"
#include "base/config.h"
#include "base/game_manager.h"
#include "base/instance.h"
#include "base/services/ad_mob_manager.h"
#include "base/services/social_manager.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/audio/audio_clip.h"
#include "platform/input/input.h"
#include "platform/runtime/engine.h"
#include "platform/scene/game_object.h"
#include "play/carpet_root.h"
#include "play/fire_maker.h"
#include "play/play_camera.h"
#include "play/play_panel.h"
#include "play/player.h"
#include "play/potion_gauge_ui.h"
#include "screens/banner/game_banner_popup.h"
#include "screens/home/home_panel.h"
#include "screens/pause/pause_ui.h"
#include "screens/result/game_over_ui.h"

using CustomEnum::PlayState;

PlayScene::~PlayScene() {
    ForgetInstance(*this);
}

PlayScene* PlayScene::Instance() {
    return GameContext::Current().Find<PlayScene>();
}

void PlayScene::Awake() {
    RegisterInstance(*this);
}

void PlayScene::Start() {
    for (int i = 0; i < 10; ++i) m_carpetRoot->AddCarpet(true);
    m_player->SetCarpetParent(m_carpetRoot->GetCarpet(0), true);
    SetPlayState(PlayState::HOME);
}

void PlayScene::Update() {
    UpdateGameQuit();
    UpdatePauseKey();
}

void PlayScene::OnApplicationPause(bool pause) {
    if (pause && m_playState == PlayState::PLAY) SetPlayState(PlayState::PAUSE);
}

void PlayScene::SetPlayState(PlayState value) {
    if (value == m_playState) return;
    m_playState = value;
    GameManager& manager = GameManager::Instance();
    switch (value) {
        case PlayState::HOME: {
            manager.PlayBGM(CustomEnum::BGM::OPENING, false, 0);
            auto opening = manager.GetBGMClip(CustomEnum::BGM::OPENING);
            manager.PlayBGM(CustomEnum::BGM::MAIN, true, opening ? opening->length() : 0);
            ShowLoadingUI(false);
            m_player->SetPlayerState(CustomEnum::PlayerState::IDLE);
            m_scoreSafe = CustomUtil::SafeInt(0);
            m_gameBannerPopup->ShowGameBannerPopup();
            m_fireMaker->StartFireCracker();
            m_carpetStep = 0;
            AdMobManager::Instance().RequestAd(AdMobManager::AdType::INTERSTITIAL);
            break;
        }
        case PlayState::READY:
            SocialManager::Instance().InitTopPercent(Config::LEADERBOARD_STRING);
            m_homePanel->SetMoveUI();
            m_carpetRoot->ShowCreate();
            Invoke(&PlayScene::InvokePlayStart, 0.5f);
            break;
        case PlayState::PLAY:
            m_playPanel->ShowUI();
            break;
        case PlayState::PAUSE:
            m_pauseUI->ShowPauseUI();
            break;
        case PlayState::GAMEOVER:
            m_playPanel->gameObject().SetActive(false);
            // The view draws back over the climb while the result screen waits its second.
            if (m_playCamera) m_playCamera->FrameTheClimb();
            StartCoroutine(CGameOver());
            break;
        case PlayState::NONE:
        case PlayState::RESULT:
            break;
    }
}

void PlayScene::ShowLoadingUI(bool isShow) {
    if (m_loadingUIObj) m_loadingUIObj->SetActive(isShow);
}

void PlayScene::InvokePlayStart() {
    SetPlayState(PlayState::PLAY);
}

void PlayScene::SetScore(const std::string& score) {
    m_playPanel->SetScore(score);
}

void PlayScene::PlusScore(int score) {
    m_scoreSafe = m_scoreSafe + CustomUtil::SafeInt(score);
    m_playPanel->SetScore(m_scoreSafe.ToString());
}

void PlayScene::PlusGauge() {
    m_potionGaugeUI->SetGauge(1);
}

void PlayScene::ShowPlusScore3(engine::Vector3 pos) {
    if (!m_plusScoreSpine) return;
    m_plusScoreSpine->transform().SetPosition(pos + engine::Vector3{0, 1, 0});
    m_plusScoreSpine->SetActive(true);
    if (auto* spine = m_plusScoreSpine->GetComponent<engine::SkeletonAnimation>())
        spine->state().SetAnimation(0, "animation", false);
}

bool PlayScene::SaveBestScore() {
    GameManager& manager = GameManager::Instance();
    int32_t best = 0;
    if (!CustomUtil::ParseInt32(manager.GetData(CustomEnum::GameDataKey::BEST_SCORE), best)) best = 0;
    if (m_scoreSafe.GetValue() > best) {
        manager.SetData(CustomEnum::GameDataKey::BEST_SCORE, m_scoreSafe.ToString());
        return true;
    }
    return false;
}

void PlayScene::MadStop() {
    m_player->MadStop();
}

void PlayScene::ShowDoubleJumpScreen(bool isDoubleJump) {
    m_playPanel->SetIsDoubleJumpScreen(isDoubleJump);
}

void PlayScene::UpdatePauseKey() {
    // P (a gamepad's Start) pauses the run and continues it, as the pause and CONTINUE buttons do.
    if (!engine().input().GetKeyDown(engine::Key::P)) return;
    if (m_playState == PlayState::PLAY)
        SetPlayState(PlayState::PAUSE);
    else if (m_playState == PlayState::PAUSE)
        m_pauseUI->OnTouchButton("CONTINUE");
}

void PlayScene::UpdateGameQuit() {
    if (m_playState != PlayState::HOME || !engine().input().GetKeyDown(engine::Key::Escape)) return;
    AlertManager::Instance().ShowMessage(CustomEnum::LanguageTextType::EXIT_GAME,
                                         AlertManager::AlertType::YES_OR_NO,
                                         [] { engine::Engine::Current().Quit(); });
}

engine::Routine PlayScene::CGameOver() {
    SocialManager::Instance().ReportScore(m_scoreSafe.GetValue(), Config::LEADERBOARD_STRING);
    co_await engine::WaitForSeconds(1.0);
    GameManager& manager = GameManager::Instance();
    manager.StopSound();
    manager.SetAdCount((manager.GetAdCount() + 1) % Config::ADMOB_COUNT);
    if (manager.GetAdCount() != 0) {
        OpenResult();
    } else {
        // The callback may come after this scene is gone (a restart during the advertisement):
        // it looks the controller up again instead of keeping a pointer.
        AdMobManager::Instance().ShowInterstitial([] {
            if (PlayScene* scene = Instance()) scene->OpenResult();
        });
    }
}

void PlayScene::OpenResult() {
    std::string score = m_scoreSafe.ToString();
    bool isBest = SaveBestScore();
    m_resultOpened = true;
    m_resultIsBest = isBest;
    m_gameOverUI->ShowGameOverUI(score, isBest);
}
