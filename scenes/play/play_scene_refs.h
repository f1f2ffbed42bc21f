#pragma once

namespace engine {
class GameObject;
class Camera;
}  // namespace engine
class Player;
class HomePanel;
class PlayPanel;
class GameOverUI;
class PauseUI;
class PotionGaugeUI;
class GameBannerPopup;
class CarpetRoot;
class FireMaker;

/// What the play scene's building steps hand to one another, as an editor's references would.
struct PlaySceneRefs {
    engine::Camera* camera = nullptr;
    Player* player = nullptr;
    HomePanel* homePanel = nullptr;
    PlayPanel* playPanel = nullptr;
    GameOverUI* gameOverUI = nullptr;
    PauseUI* pauseUI = nullptr;
    PotionGaugeUI* potionGaugeUI = nullptr;
    engine::GameObject* plusScoreSpine = nullptr;
    engine::GameObject* loadingUI = nullptr;
    GameBannerPopup* gameBannerPopup = nullptr;
    CarpetRoot* carpetRoot = nullptr;
    FireMaker* fireMaker = nullptr;
};
