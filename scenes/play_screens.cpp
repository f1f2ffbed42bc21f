#include "scenes/play_screens.h"

#include "base/sorting_order.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/services/game_services.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_image.h"
#include "play/best_run.h"
#include "play/play_scene.h"
#include "screens/banner/game_banner_popup.h"
#include "screens/banner/game_banner_screen.h"
#include "screens/home/home_panel.h"
#include "screens/home/home_screen.h"
#include "screens/leaderboard/leaderboard_screen.h"
#include "screens/leaderboard/leaderboard_ui.h"
#include "screens/loading/loading_screen.h"
#include "screens/more_games/our_games_screen.h"
#include "screens/more_games/our_games_ui.h"
#include "screens/pause/pause_screen.h"
#include "screens/pause/pause_ui.h"
#include "screens/result/game_over_ui.h"
#include "screens/result/result_screen.h"
#include "screens/settings/settings_screen.h"
#include "screens/settings/settings_ui.h"
#include "screens/share/share_screen.h"
#include "screens/tip/tip_screen.h"

namespace ui = engine::ui;

void BuildPlayScreens(engine::Scene& scene, PlayScene& play) {
    engine::GameObject& canvas = ui::MakeCanvas(scene, "ScreensCanvas", SortingOrder::SCREENS_CANVAS);

    // Drawn in this order: the share, leaderboard and more-games screens open over the home and result
    // screens, the banner popup over them all, and the loading indicator over everything.
    // Every screen is built shown and hides itself on its first frame, as its popups do when created.
    HomePanel& home = BuildHomeScreen(canvas);
    home.m_tipPopup = &BuildTipPopup(canvas);
    play.m_pauseUI = &BuildPauseScreen(canvas);
    // Over the home and pause screens that open it.
    SettingsUI& settings = BuildSettingsScreen(canvas);
    home.m_settingsUI = &settings;
    play.m_pauseUI->m_settingsUI = &settings;
    GameOverUI& result = BuildResultScreen(canvas);
    result.m_shareUI = &BuildShareScreen(canvas);
    result.m_leaderboardUI = &BuildLeaderboardScreen(canvas, engine::GameServices::kRecentScores);
    // The best run is watched in the play scene itself; a watch is no run to score or watch from.
    result.m_leaderboardUI->m_canWatch = [&play] {
        return !play.isReplay() && BestRun::Instance().run().has_value();
    };
    result.m_leaderboardUI->m_onWatch = [] { BestRun::Instance().Watch(); };
    OurGamesUI& ourGames = BuildOurGamesScreen(canvas);
    home.m_ourGameUI = &ourGames;
    result.m_ourGameUI = &ourGames;
    play.m_homePanel = &home;
    play.m_gameOverUI = &result;

    play.m_gameBannerPopup = &BuildGameBannerPopup(canvas);
    play.m_loadingUIObj = &BuildLoadingUI(canvas);
}
