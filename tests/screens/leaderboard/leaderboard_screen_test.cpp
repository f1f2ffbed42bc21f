/*
 * Measures the laid-out leaderboard in canvas coordinates, after opening it over the result screen
 * as a player would see it. Open reports the runs, shows the result, lets it come up and then
 * shows the board, so the pointers to both screens are valid only after it has run. The tests
 * compare the areas of panels and rows.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/config.h"
#include "base/services/social_manager.h"
#include "platform/render/display.h"
#include "platform/services/game_services.h"
#include "platform/ui/ui_text.h"
#include "screens/leaderboard/leaderboard_ui.h"
#include "screens/result/game_over_ui.h"
#include "support/canvas_area.h"
#include "support/test_app.h"

namespace {

using test_support::Area;
using test_support::CanvasArea;

// The board opened from the result screen with `runs` runs reported, 1 first; each screen has come up.
struct LeaderboardScreenTest : ::testing::Test {
    test_support::TestApp app{engine::GraphicsMode::Headless};
    LeaderboardUI* board = nullptr;
    GameOverUI* result = nullptr;

    void Open(int runs) {
        ASSERT_TRUE(app.ReachHome());
        // The scores rise with each run, so the newest run is also the highest and a row's number
        // tells which run it shows.
        for (int score = 1; score <= runs; ++score)
            SocialManager::Instance().ReportScore(score, Config::LEADERBOARD_STRING);
        result = app.play()->m_gameOverUI;
        result->ShowGameOverUI(std::to_string(runs), false);
        app.Step(30);
        board = result->m_leaderboardUI;
        board->ShowLeaderboardUI();
        app.Step(30);
        ASSERT_TRUE(board->m_layerObj->activeSelf());
    }
    /// The panel a label is written on.
    static Area PanelOf(engine::UIText& label) {
        return CanvasArea(label.transform().parent()->gameObject());
    }
};

}  // namespace

TEST_F(LeaderboardScreenTest, RecentRunsStandInOneColumnNewestAtTheTopEachAsWideAsTheList) {
    // As many runs as the board keeps, so that each row is filled and can be measured.
    Open(int(engine::GameServices::kRecentScores));
    const Area panel = PanelOf(*board->m_bestText);
    const Area first = CanvasArea(*board->m_recentRows[0].obj);
    EXPECT_EQ(board->m_recentRows[0].text->text(), std::to_string(engine::GameServices::kRecentScores));
    EXPECT_GE(first.Width(), panel.Width() * 0.75f) << "a row spans the panel's list";
    for (size_t i = 0; i < board->m_recentRows.size(); ++i) {
        SCOPED_TRACE(i);
        const Area row = CanvasArea(*board->m_recentRows[i].obj);
        EXPECT_EQ(row.min.x, first.min.x);
        EXPECT_EQ(row.max.x, first.max.x);
        EXPECT_TRUE(panel.Contains(row));
        if (i > 0) {
            // Canvas y grows upward: the older row's top edge may touch the newer row's bottom
            // edge but not pass it.
            EXPECT_LE(row.max.y, CanvasArea(*board->m_recentRows[i - 1].obj).min.y) << "below the newer one";
        }
    }
}

TEST_F(LeaderboardScreenTest, ItsPanelHidesTheResultPanelItOpensOver) {
    Open(3);
    // A label's parent is taken as its panel, so moving either label under another node would
    // change what is compared here.
    EXPECT_TRUE(PanelOf(*board->m_bestText).Contains(PanelOf(*result->m_scoreText)));
}
