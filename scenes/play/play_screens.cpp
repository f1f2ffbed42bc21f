#include "gameplay/game_over_ui.h"
#include "online/game_banner_popup.h"
#include "online/our_games_ui.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_image.h"
#include "scenes/play/play_builders.h"
#include "scenes/play/play_scene_refs.h"
#include "scenes/play/screens/screen_builders.h"
#include "ui/home_panel.h"
#include "ui/pause_ui.h"

namespace ui = engine::ui;

void BuildPlayScreens(engine::Scene& scene, PlaySceneRefs& refs) {
    engine::GameObject& canvas = ui::MakeCanvas(scene, "ScreensCanvas", 200);

    // Drawn in this order: the more-games and share screens open over the home and result screens, the
    // banner popup over them all, and the loading indicator over everything.
    // Every screen is built shown and hides itself on its first frame, as its popups do when created.
    HomePanel& home = BuildHomeScreen(canvas);
    home.m_tipPopup = &BuildTipPopup(canvas);
    refs.pauseUI = &BuildPauseScreen(canvas);
    GameOverUI& result = BuildResultScreen(canvas);
    result.m_shareUI = &BuildShareScreen(canvas);
    OurGamesUI& ourGames = BuildOurGamesScreen(canvas);
    home.m_ourGameUI = &ourGames;
    result.m_ourGameUI = &ourGames;
    refs.homePanel = &home;
    refs.gameOverUI = &result;

    refs.gameBannerPopup = &BuildGameBannerPopup(canvas);
    refs.loadingUI = &BuildLoadingUI(canvas);
}
