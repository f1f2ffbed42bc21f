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
class PlayCamera;

/// What the play scene's building steps hand to one another, as an editor's references would.
struct PlaySceneRefs {
    // The world: camera, carpets and Pello.
    engine::Camera* camera = nullptr;
    PlayCamera* playCamera = nullptr;
    Player* player = nullptr;
    CarpetRoot* carpetRoot = nullptr;

    // The sky and the HUD.
    FireMaker* fireMaker = nullptr;
    PlayPanel* playPanel = nullptr;
    PotionGaugeUI* potionGaugeUI = nullptr;
    engine::GameObject* plusScoreSpine = nullptr;

    // The screens.
    HomePanel* homePanel = nullptr;
    GameOverUI* gameOverUI = nullptr;
    PauseUI* pauseUI = nullptr;
    engine::GameObject* loadingUI = nullptr;
    GameBannerPopup* gameBannerPopup = nullptr;
};
