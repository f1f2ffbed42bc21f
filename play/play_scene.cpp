/*
 * Drives one run of the game as a state machine. SetPlayState stores the new state and runs its
 * entry actions, normally from HOME through READY and PLAY, with PAUSE in between at will, to
 * GAMEOVER. Buttons, keys and replayed inputs test the state first and then ask the run tape, so
 * an input that does not apply is never taken. At game over the run's ending goes to the tape
 * before the score is reported and the result screen opened.
 */
#include "play/play_scene.h"

#include "base/alert_manager.h"
#include "base/config.h"
#include "base/game_manager.h"
#include "base/instance.h"
#include "base/services/ad_mob_manager.h"
#include "base/services/social_manager.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/fnv_hash.h"
#include "platform/core/random.h"
#include "platform/input/input.h"
#include "platform/runtime/engine.h"
#include "platform/scene/game_object.h"
#include "play/best_run.h"
#include "play/carpet.h"
#include "play/carpet_root.h"
#include "play/fire_maker.h"
#include "play/play_camera.h"
#include "play/play_panel.h"
#include "play/player.h"
#include "play/potion_gauge_ui.h"
#include "play/run_tape.h"
#include "screens/banner/game_banner_popup.h"
#include "screens/home/home_panel.h"
#include "screens/pause/pause_ui.h"
#include "screens/result/game_over_ui.h"

using CustomEnum::PlayState;
using replay::Input;

namespace {
// A missing player counts as no death, so an ending can be built at any moment of the scene.
replay::Death DeathOf(const Player* player) {
    switch (player ? player->deathCause() : Player::DeathCause::None) {
        case Player::DeathCause::CarpetHit:
            return replay::Death::CarpetHit;
        case Player::DeathCause::FellBelow:
            return replay::Death::FellBelow;
        case Player::DeathCause::ThrownOff:
            return replay::Death::ThrownOff;
        case Player::DeathCause::None:
            break;
    }
    return replay::Death::None;
}

// Only x and y enter the fingerprint; depth and rotation do not affect it.
void AddPosition(engine::FnvHash& hash, const engine::Transform& t) {
    const engine::Vector3 p = t.position();
    hash.Add(p.x);
    hash.Add(p.y);
}
}  // namespace

// Undoes Awake's registration, so that a callback arriving late finds no scene instead of a
// destroyed one.
PlayScene::~PlayScene() {
    ForgetInstance(*this);
}

PlayScene* PlayScene::Instance() {
    return GameContext::Current().Find<PlayScene>();
}

void PlayScene::Awake() {
    RegisterInstance(*this);
    // Read once and kept, because the game over entry still needs the answer after it has told the
    // tape that the run ended.
    m_isReplay = RunTape::Instance().replaying();
    BestRun::Instance();  // its file read now, with the scene's loading, not when the board opens
}

void PlayScene::Start() {
    // The carpets must exist before the next line, which stands the player on number 0.
    for (int i = 0; i < 10; ++i) m_carpetRoot->AddCarpet(true);
    m_player->SetCarpetParent(m_carpetRoot->GetCarpet(0), true);
    // The state starts as NONE, so this counts as a change and HOME's entry actions run.
    SetPlayState(PlayState::HOME);
}

void PlayScene::Update() {
    UpdateGameQuit();
    UpdatePauseKey();
}

void PlayScene::OnApplicationPause(bool pause) {
    if (pause) PressPause();
}

void PlayScene::PressStart() {
    // The state is tested first: a press outside HOME returns before the tape is asked.
    if (m_playState != PlayState::HOME || !RunTape::Instance().Take(Input::Start, true)) return;
    SetPlayState(PlayState::READY);
}

void PlayScene::PressPause() {
    if (m_playState != PlayState::PLAY || !RunTape::Instance().Take(Input::Pause, true)) return;
    SetPlayState(PlayState::PAUSE);
}

bool PlayScene::PressContinue() {
    if (m_playState != PlayState::PAUSE) return false;
    // When the pause key continues the run, its own input has already been taken from the tape;
    // taking a CONTINUE as well would count one press twice.
    if (!m_continuingByKey && !RunTape::Instance().Take(Input::Continue, true)) return false;
    SetPlayState(PlayState::PLAY);
    return true;
}

void PlayScene::ApplyInput(Input input) {
    switch (input) {
        case Input::Start:
            PressStart();
            break;
        case Input::Pause:
            PressPause();
            break;
        case Input::Continue:
            // Goes through the pause screen's button rather than PressContinue, so the screen
            // reacts as it does to a touch.
            m_pauseUI->OnTouchButton("CONTINUE");
            break;
        case Input::Jump:
        case Input::PauseKey:
            break;  // read in the frame's updates
    }
}

// Builds the summary by which two runs are compared. The hash is filled in last, over the other
// fields, the random source's drawn() value and the positions of player, camera and carpets. The
// order of the Add calls is part of the result: changing it, or adding a value, changes the
// fingerprint of every run.
replay::Ending PlayScene::RunEnding() const {
    const RunTape& tape = RunTape::Instance();
    replay::Ending ending{score(), m_carpetStep, DeathOf(m_player), tape.frame(), 0};
    engine::FnvHash hash;
    hash.Add(uint64_t(ending.frames));
    hash.Add(uint64_t(ending.score));
    hash.Add(uint64_t(ending.landings));
    hash.Add(uint64_t(ending.death));
    hash.Add(engine::Engine::Current().random().drawn());
    if (m_player) AddPosition(hash, m_player->transform());
    if (m_playCamera) AddPosition(hash, m_playCamera->transform());
    if (m_carpetRoot)
        for (int i = 0; i < m_carpetRoot->carpetCount(); ++i) {
            const Carpet& carpet = *m_carpetRoot->GetCarpet(i);
            hash.Add(uint64_t(carpet.CarpetIndex()));
            AddPosition(hash, carpet.transform());
        }
    ending.hash = hash.value();
    return ending;
}

void PlayScene::SetPlayState(PlayState value) {
    if (value == m_playState) return;
    // Stored before the entry actions, so whatever they call already sees the new state. With the
    // test above, a second GAMEOVER from the player does nothing, and a run ends once.
    m_playState = value;
    GameManager& manager = GameManager::Instance();
    switch (value) {
        case PlayState::HOME: {
            manager.PlayBGM(CustomEnum::BGM::OPENING, false, 0);
            auto opening = manager.GetBGMClip(CustomEnum::BGM::OPENING);
            // The opening's length goes along with the main track so that it follows the opening;
            // without a clip the value is 0.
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
            // During this half second neither pause nor jump is accepted, as both require PLAY.
            Invoke(&PlayScene::InvokePlayStart, 0.5f);
            break;
        case PlayState::PLAY:
            // Runs after a pause too, not only at the start of the run.
            m_playPanel->ShowUI();
            break;
        case PlayState::PAUSE:
            m_pauseUI->ShowPauseUI();
            break;
        case PlayState::GAMEOVER:
            m_playPanel->gameObject().SetActive(false);
            // The view draws back over the climb while the result screen waits its second.
            if (m_playCamera) m_playCamera->FrameTheClimb();
            // The camera's position is part of the ending, so the ending is taken after the view
            // is told to move. It must also precede CGameOver, which reads the finished run back
            // from the tape.
            RunTape::Instance().EndRun(RunEnding());
            // A replay's score was reported when it was played: it is shown, not scored again.
            if (!m_isReplay) StartCoroutine(CGameOver());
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

// Changes only the text on the panel; the score itself grows in PlusScore.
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

// Only a strictly higher score is a new best: with 12 stored, 12 returns false and 13 is saved. A
// stored value that does not parse counts as 0, so a first run of 0 points is no best.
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
    if (m_playState != PlayState::PLAY && m_playState != PlayState::PAUSE) return;
    if (!RunTape::Instance().Take(Input::PauseKey, engine().input().GetKeyDown(engine::Key::P))) return;
    if (m_playState == PlayState::PLAY) {
        SetPlayState(PlayState::PAUSE);
        return;
    }
    // Raised only around this call, in which PressContinue must run to see it.
    m_continuingByKey = true;
    m_pauseUI->OnTouchButton("CONTINUE");
    m_continuingByKey = false;
}

void PlayScene::UpdateGameQuit() {
    if (m_playState != PlayState::HOME || !engine().input().GetKeyDown(engine::Key::Escape)) return;
    AlertManager::Instance().ShowMessage(CustomEnum::LanguageTextType::EXIT_GAME,
                                         AlertManager::AlertType::YES_OR_NO,
                                         [] { engine::Engine::Current().Quit(); });
}

engine::Routine PlayScene::CGameOver() {
    // The run's replay proves its score to a leaderboard service; a run the tape did not record has none.
    const std::optional<replay::Replay>& run = RunTape::Instance().lastRun();
    // The ending is computed again and must equal the recorded one, otherwise the report goes out
    // with an empty proof.
    const std::vector<uint8_t> proof =
        run && run->ending == RunEnding() ? replay::Encode(*run) : std::vector<uint8_t>();
    SocialManager::Instance().ReportScore(m_scoreSafe.GetValue(), Config::LEADERBOARD_STRING,
                                          std::string(proof.begin(), proof.end()));
    co_await engine::WaitForSeconds(1.0);
    GameManager& manager = GameManager::Instance();
    manager.StopSound();
    // The count wraps to 0 at ADMOB_COUNT. If that were 3, the results would go 1, 2, 0, and the
    // third game over would show the advertisement.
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
    // The tape's run is kept only if its score is the one just saved, so the stored best score and
    // the stored best run agree.
    if (const auto& run = RunTape::Instance().lastRun();
        isBest && run && run->ending.score == m_scoreSafe.GetValue())
        BestRun::Instance().Keep(*run);
    m_resultOpened = true;
    m_resultIsBest = isBest;
    m_gameOverUI->ShowGameOverUI(score, isBest);
}
