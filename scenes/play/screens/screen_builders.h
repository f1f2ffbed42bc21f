#pragma once

namespace engine {
class GameObject;
}
class GameBannerPopup;
class GameOverUI;
class HomePanel;
class OurGamesUI;
class PauseUI;
class ShareUI;
class TipPopup;

// The play scene's screens, each built on the screens' canvas; later ones are drawn over earlier ones.
HomePanel& BuildHomeScreen(engine::GameObject& canvas);
TipPopup& BuildTipPopup(engine::GameObject& canvas);
PauseUI& BuildPauseScreen(engine::GameObject& canvas);
GameOverUI& BuildResultScreen(engine::GameObject& canvas);
ShareUI& BuildShareScreen(engine::GameObject& canvas);
OurGamesUI& BuildOurGamesScreen(engine::GameObject& canvas);
GameBannerPopup& BuildGameBannerPopup(engine::GameObject& canvas);
/// The loading indicator: a spinner over the dimmed screen, above every screen.
engine::GameObject& BuildLoadingUI(engine::GameObject& canvas);
