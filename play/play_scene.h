#pragma once
#include <string>

#include "base/custom_enum.h"
#include "base/safe_int.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "play/run_replay.h"

namespace engine {
class GameObject;
class SkeletonAnimation;
}  // namespace engine
class Player;
class HomePanel;
class PlayPanel;
class GameOverUI;
class PauseUI;
class PotionGaugeUI;
class GameBannerPopup;
class CarpetRoot;
class PlayCamera;
class FireMaker;

/// The controller of the play scene: owns the play-flow state and the score, and turns every
/// change of state into the calls that move the other parts.
class PlayScene : public engine::Component {
public:
    /// The loaded play scene's controller, or null outside the play scene (never created on demand).
    ~PlayScene() override;
    static PlayScene* Instance();

    // Set in the scene.
    Player* m_player = nullptr;
    HomePanel* m_homePanel = nullptr;
    PlayPanel* m_playPanel = nullptr;
    GameOverUI* m_gameOverUI = nullptr;
    PauseUI* m_pauseUI = nullptr;
    PotionGaugeUI* m_potionGaugeUI = nullptr;
    engine::GameObject* m_plusScoreSpine = nullptr;
    engine::GameObject* m_loadingUIObj = nullptr;
    GameBannerPopup* m_gameBannerPopup = nullptr;
    CarpetRoot* m_carpetRoot = nullptr;
    FireMaker* m_fireMaker = nullptr;
    PlayCamera* m_playCamera = nullptr;

    CustomEnum::PlayState GetPlayState() const { return m_playState; }
    /// Stores the new state and runs its entry actions; the state already held is ignored.
    void SetPlayState(CustomEnum::PlayState value);
    int GetCarpetStep() const { return m_carpetStep; }
    void SetCarpetStep(int value) { m_carpetStep = value; }
    int score() const { return m_scoreSafe.GetValue(); }
    /// Whether this run's result screen has opened, and whether it showed a new best.
    bool resultOpened() const { return m_resultOpened; }
    bool resultIsBest() const { return m_resultIsBest; }

    /// The player's controls of the run, each taken only where it applies and as the run tape allows
    /// (recorded, or ignored while a replay plays): the home screen's START, the pause button (or the
    /// window losing focus) and the pause screen's CONTINUE, which is refused outside a pause.
    void PressStart();
    void PressPause();
    bool PressContinue();
    /// A replay's input taken before the frame's physics, as its button would give it.
    void ApplyInput(replay::Input input);
    /// The run as it stands: its score, landings, death, frame and a fingerprint of where everything is.
    replay::Ending RunEnding() const;
    /// This scene's run is a replay's.
    bool isReplay() const { return m_isReplay; }

    void ShowLoadingUI(bool isShow);
    void InvokePlayStart();
    void SetScore(const std::string& score);
    void PlusScore(int score);
    void PlusGauge();
    void ShowPlusScore3(engine::Vector3 pos);
    bool SaveBestScore();
    void MadStop();
    void ShowDoubleJumpScreen(bool isDoubleJump);
    void UpdateGameQuit();
    void UpdatePauseKey();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool pause) override;

private:
    engine::Routine CGameOver();
    void OpenResult();

    int m_carpetStep = 0;
    CustomUtil::SafeInt m_scoreSafe;
    CustomEnum::PlayState m_playState = CustomEnum::PlayState::NONE;
    bool m_resultOpened = false;
    bool m_resultIsBest = false;
    bool m_isReplay = false;
    bool m_continuingByKey = false;  // P continues: the pause key's input stands for the CONTINUE
};
