// The result screen and RANKING of a launch with a leaderboard service.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "base/config.h"
#include "base/game_manager.h"
#include "base/services/net_manager.h"
#include "base/services/social_manager.h"
#include "platform/native/alert_dialog.h"
#include "platform/net/web_client.h"
#include "platform/scene/game_object.h"
#include "platform/ui/ui_text.h"
#include "screens/leaderboard/leaderboard_ui.h"
#include "screens/result/game_over_ui.h"
#include "server/leaderboard/loopback_service.h"
#include "support/loopback_server.h"
#include "support/screen_probe.h"
#include "support/test_app.h"

namespace {

using leaderboard::LoopbackService;

/// Steps the game until the predicate holds, letting network answers in before each frame.
template <class Pred>
bool RunUntil(test_support::TestApp& app, Pred pred, int frames = 1200) {
    // The predicate is asked before each frame, so nothing is stepped if it already holds. The
    // return asks once more, which lets a predicate that came true on the last allowed frame
    // count.
    for (int i = 0; i < frames && !pred(); ++i) {
        // Answers arrive in real time while frames are stepped as fast as the machine allows.
        // Waiting up to 50 ms a frame gives them time to come in, and the limit lets frames go on
        // when a request stays open.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(50);
        while (app.engine().net().pendingCount() > 0 && std::chrono::steady_clock::now() < deadline)
            app.engine().net().Pump();
        app.Step();
    }
    return pred();
}

/// From the next frame on, until no request is waited for.
bool Settle(test_support::TestApp& app) {
    // Work that starts its request on the next frame is not counted yet; without this step the
    // count could be zero before anything was sent.
    app.Step();
    return RunUntil(app, [] { return NetManager::Instance().waitingCount() == 0; });
}

bool AtHome(test_support::TestApp& app) {
    // There is no play scene early in start-up, so the pointer is tested before its state is read.
    return app.play() && app.play()->GetPlayState() == CustomEnum::PlayState::HOME;
}

GameSettings WithService(const LoopbackService& service) {
    GameSettings settings;
    settings.leaderboardServer = service.Address();
    return settings;
}

// The order of the members matters: the service is built first, so its address can go into the
// app's settings, and it is destroyed last, so it outlives the game that talks to it.
struct LeaderboardServiceScreenTest : ::testing::Test {
    LoopbackService service;
    test_support::TestApp app{engine::GraphicsMode::Null, 1, {}, {}, WithService(service)};

    /// Another player's run on the board.
    void OtherPlayer(const std::string& id, int64_t score) {
        // Writes straight into the service's store, without any request from the game. The
        // submission's third value is a hash of the id, so it differs from player to player.
        ASSERT_TRUE(service.store().AddPlayer(id, leaderboard::HashSecret("s")));
        service.store().Submit({id, score, leaderboard::Sha256Hex(id)});
    }
};

}  // namespace

TEST_F(LeaderboardServiceScreenTest, TheTopPercentAndTheBoardAreTheServicesAnswers) {
    OtherPlayer(std::string(32, 'a'), 90);
    OtherPlayer(std::string(32, 'b'), 50);
    ASSERT_TRUE(RunUntil(app, [&] { return AtHome(app); }));
    ASSERT_TRUE(Settle(app));
    SocialManager::Instance().ReportScore(70, Config::LEADERBOARD_STRING, "true 70");
    ASSERT_TRUE(Settle(app));

    GameOverUI* result = app.play()->m_gameOverUI;
    result->ShowGameOverUI("70", false);
    // The percentage is how far the score lies below the top one: (90 - 70) / 90 = 0.222, shown as
    // 22.2. A share by rank, 2 of 3, would give 66.7 instead.
    EXPECT_EQ(result->m_rankPerText->text(), GameManager::Instance().GetScreenText("top_percent", "22.2"))
        << "70 of the service's top of 90";

    app.Step(30);
    ASSERT_TRUE(test_support::Press(result->gameObject(), "RANK"));
    LeaderboardUI* board = result->m_leaderboardUI;
    // The board opens only when the service has answered, so this waits for the layer and not for
    // a fixed number of frames.
    ASSERT_TRUE(RunUntil(app, [&] { return board->m_layerObj->activeSelf(); }));
    EXPECT_EQ(board->m_bestText->text(), "70");
    EXPECT_EQ(board->m_rowsCaption->text(), GameManager::Instance().GetScreenText("top_scores"));
    // The player's 70 stands between the 90 and the 50 added above, hence rank 2 of 3.
    EXPECT_EQ(board->m_bestCaption->text(), "YOUR BEST · RANK 2 OF 3");
    const char* rows[] = {"#1   90", "#2   70", "#3   50"};
    for (size_t i = 0; i < board->m_recentRows.size(); ++i) {
        SCOPED_TRACE(i);
        const LeaderboardUI::Row& row = board->m_recentRows[i];
        // Three players give three rows; the rows left over must be hidden, and their texts are
        // not looked at.
        EXPECT_EQ(row.obj->activeSelf(), i < 3);
        if (i >= 3) continue;
        EXPECT_EQ(row.text->text(), rows[i]);
        EXPECT_EQ(row.text->color, i == 1 ? LeaderboardUI::BEST_COLOR : board->m_rowColor)
            << "the player's own";
    }
}

TEST(LeaderboardServiceScreen, RankingTellsThePlayerWhenTheServiceCannotAnswer) {
    // A service that registers the install and then fails every read of its board.
    test_support::LoopbackServer down;
    // Registration has to succeed, so that the alert at the end comes from the failed read of the
    // board and not from an install without a player.
    down.server().Post("/v1/players", [](const httplib::Request&, httplib::Response& response) {
        response.status = 201;
        response.set_content(
            R"({"player":")" + std::string(32, 'a') + R"(","secret":")" + std::string(64, 'b') + "\"}",
            "application/json");
    });
    down.server().Get("/v1/leaderboard", [](const httplib::Request&, httplib::Response& response) {
        response.status = 503;
        response.set_content(R"({"error":"unavailable","message":"no database"})", "application/json");
    });
    // The routes are in place before the server starts, and its address is read only afterwards.
    down.Start();
    GameSettings settings;
    settings.leaderboardServer = down.Url("/");
    test_support::TestApp app{engine::GraphicsMode::Null, 1, {}, {}, settings};
    ASSERT_TRUE(RunUntil(app, [&] { return AtHome(app); }));
    ASSERT_TRUE(Settle(app));
    GameOverUI* result = app.play()->m_gameOverUI;
    result->ShowGameOverUI("1", false);
    app.Step(30);
    ASSERT_TRUE(test_support::Press(result->gameObject(), "RANK"));
    ASSERT_TRUE(Settle(app));
    // The failed read must leave the board hidden and raise exactly one alert in its place.
    EXPECT_FALSE(result->m_leaderboardUI->m_layerObj->activeSelf());
    ASSERT_EQ(app.engine().alerts().openCount(), 1);
    EXPECT_EQ(app.engine().alerts().top()->message,
              GameManager::Instance().GetLanguageText(CustomEnum::LanguageTextType::LEADERBOARD_UNAVAILABLE));
}
