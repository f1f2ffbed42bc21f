#include <gtest/gtest.h>

#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_text.h"
#include "screens/home/home_panel.h"
#include "screens/home/home_ui.h"
#include "screens/more_games/our_games_ui.h"
#include "screens/result/game_over_ui.h"
#include "support/canvas_area.h"
#include "support/promotion_server.h"
#include "support/service_views.h"
#include "support/test_app.h"

using test_support::Area;
using test_support::CanvasArea;

// A list that is slow to come: the screen says so on a panel of its own, as the game's other screens
// are laid out, over whichever screen it was opened from.
TEST(OurGamesScreen, WhileTheListLoadsItsLineStandsOnAPanelClearOfTheSpinnerAndTheTitleBeneath) {
    test_support::PromotionServer server;
    server.Hold("ourgames.json");
    test_support::TestApp app(engine::GraphicsMode::Null, 1, {}, {}, server.settings());
    ASSERT_TRUE(app.ReachHome());
    PlayScene& play = *app.play();
    OurGamesUI& ourGames = *play.m_gameOverUI->m_ourGameUI;
    ourGames.ShowOurGamesUI();
    app.Step(30);
    ASSERT_TRUE(ourGames.m_noListObj->activeSelf());
    ASSERT_TRUE(play.m_loadingUIObj->activeSelf());

    const Area panel = CanvasArea(*ourGames.m_noListObj);
    const Area line = CanvasArea(ourGames.m_noListText->gameObject());
    const Area close = CanvasArea(test_support::FindButton(*ourGames.m_noListObj, "CLOSE")->gameObject());
    // The spinner turns: its dots keep within the circle its picture's width spans.
    engine::GameObject& spinnerObj = play.m_loadingUIObj->transform().GetChild(0)->gameObject();
    const engine::Vector2 spin = CanvasArea(spinnerObj).Centre();
    const float radius = engine::ui::Rect(spinnerObj).sizeDelta.x * spinnerObj.transform().lossyScale().x / 2;
    const Area spinner{{spin.x - radius, spin.y - radius}, {spin.x + radius, spin.y + radius}};
    const Area title = CanvasArea(play.m_homePanel->m_homeUIArray[0]->gameObject());
    EXPECT_TRUE(panel.Contains(line));
    EXPECT_TRUE(panel.Contains(close));
    EXPECT_TRUE(panel.Contains(spinner));
    EXPECT_FALSE(line.Overlaps(spinner));
    EXPECT_FALSE(line.Overlaps(close));
    EXPECT_FALSE(line.Overlaps(title)) << "the home screen's title, dimmed beneath";
    server.Open();
}
