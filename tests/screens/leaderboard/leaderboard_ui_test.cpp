/*
 * Checks the leaderboard of a game that was given no leaderboard server: its contents, its
 * closing, and what happens when the player has to sign in first. SetUp reaches the home screen
 * and finds the scene's board; a test then reports scores, shows the result screen and presses
 * RANK, which opens that same board. A signed-in player gets it within the press, while a
 * signed-out one waits for the sign-in to answer on a later frame, and a failed sign-in ends in an
 * alert.
 */
#include "screens/leaderboard/leaderboard_ui.h"

#include <gtest/gtest.h>

#include "base/config.h"
#include "base/game_manager.h"
#include "base/services/social_manager.h"
#include "platform/device/system_language.h"
#include "platform/input/input.h"
#include "platform/native/alert_dialog.h"
#include "platform/scene/game_object.h"
#include "platform/services/services.h"
#include "platform/ui/ui_text.h"
#include "screens/result/game_over_ui.h"
#include "support/screen_probe.h"
#include "support/test_app.h"
#include "widgets/popup_curve.h"

using test_support::Press;
using test_support::TestApp;

namespace {

struct LeaderboardUITest : ::testing::Test {
    TestApp app;
    LeaderboardUI* board = nullptr;
    GameOverUI* result = nullptr;

    void SetUp() override {
        ASSERT_TRUE(app.ReachHome());
        board = app.engine().FindObjectOfType<LeaderboardUI>();
        ASSERT_NE(board, nullptr) << "the play scene has its own leaderboard";
        result = app.play()->m_gameOverUI;
    }
    engine::GameServices& client() { return app.engine().services().gameServices(); }
    // The order of the list is the order of play, so the last score is the newest run.
    void Report(std::initializer_list<int> scores) {
        for (int score : scores) SocialManager::Instance().ReportScore(score, Config::LEADERBOARD_STRING);
    }
    /// The result screen's RANK button, pressed once the screen has come up.
    void PressRank() {
        // The score shown here is not reported to the board: the empty-board test goes through
        // this call and still finds no scores.
        result->ShowGameOverUI("7", false);
        app.Step(30);
        ASSERT_TRUE(Press(result->gameObject(), "RANK"));
    }
    bool IsOpen() const { return board->m_layerObj->activeSelf(); }
    std::vector<std::string> ShownTexts() {
        std::vector<engine::UIText*> texts;
        board->gameObject().GetComponentsInChildren(texts);
        std::vector<std::string> shown;
        shown.reserve(texts.size());
        for (engine::UIText* text : texts) shown.push_back(text->text());
        return shown;
    }
};

}  // namespace

TEST_F(LeaderboardUITest, RankOpensTheGamesOwnScreenWithTheBestAndTheRecentRunsNewestFirst) {
    // The best run is neither the first nor the last, so 7, 12, 5 can only be newest first; sorted
    // by score it would read 12, 7, 5.
    Report({5, 12, 7});
    PressRank();
    EXPECT_TRUE(IsOpen());
    EXPECT_TRUE(board->m_popupCurve->gameObject().activeSelf());
    EXPECT_FALSE(client().isShowingUI()) << "the client's own view is only the fallback";

    EXPECT_TRUE(board->m_bestText->gameObject().activeSelf());
    EXPECT_EQ(board->m_bestText->text(), "12");
    EXPECT_FALSE(board->m_noScoresObj->activeSelf());
    ASSERT_EQ(board->m_recentRows.size(), engine::GameServices::kRecentScores);
    const char* expected[] = {"7", "12", "5"};
    for (size_t i = 0; i < board->m_recentRows.size(); ++i) {
        const LeaderboardUI::Row& row = board->m_recentRows[i];
        EXPECT_EQ(row.obj->activeSelf(), i < 3) << i;
        if (i >= 3) continue;
        EXPECT_EQ(row.text->text(), expected[i]);
        // Only the row that holds the best score, 12 at index 1, takes the highlight colour.
        EXPECT_EQ(row.text->color, i == 1 ? LeaderboardUI::BEST_COLOR : board->m_rowColor) << i;
    }
    for (const std::string& text : ShownTexts())
        EXPECT_EQ(text.find(Config::LEADERBOARD_STRING), std::string::npos) << "no internal id: " << text;
}

TEST_F(LeaderboardUITest, AnEmptyBoardSaysSoInsteadOfScores) {
    PressRank();
    ASSERT_TRUE(IsOpen());
    EXPECT_TRUE(board->m_noScoresObj->activeSelf());
    EXPECT_FALSE(board->m_bestText->gameObject().activeSelf());
    for (const LeaderboardUI::Row& row : board->m_recentRows) EXPECT_FALSE(row.obj->activeSelf());

    Report({3});  // the next opening reads the board anew
    board->m_popupCurve->ClosePopup();
    // The 40 frames cover what is left of the opening as well as the closing motion, since a close
    // asked for during the opening waits for its end.
    app.Step(40);
    ASSERT_FALSE(IsOpen());
    board->ShowLeaderboardUI();
    EXPECT_FALSE(board->m_noScoresObj->activeSelf());
    EXPECT_EQ(board->m_bestText->text(), "3");
}

TEST_F(LeaderboardUITest, TheBackKeyClosesItWithThePopupMotionAndLeavesTheResult) {
    Report({4});
    PressRank();
    // Lets the opening finish, so that the key's close can start on the very next frame.
    app.Step(30);
    app.engine().input().InjectKeyDown(engine::Key::Escape);
    app.Step();
    // The key is released after the one frame that reads it, so the 30 frames below run without it
    // held down.
    app.engine().input().InjectKeyUp(engine::Key::Escape);
    EXPECT_TRUE(board->m_popupCurve->m_isClose) << "the panel starts dropping";
    EXPECT_TRUE(IsOpen()) << "not cut off at once";
    app.Step(30);
    EXPECT_FALSE(IsOpen()) << "the panel's closing hides the layer";
    EXPECT_TRUE(result->gameObject().activeSelf()) << "the result screen stays under it";
}

TEST_F(LeaderboardUITest, ASignedOutPlayerSignsInFirstAndIsToldWhenThatFails) {
    // Start-up leaves the player signed in, as the tests that open the board at once show, so the
    // sign-in path needs a logout first.
    SocialManager::Instance().Logout();
    PressRank();
    EXPECT_FALSE(IsOpen()) << "the sign-in answers on a later frame";
    app.Step();
    EXPECT_TRUE(IsOpen());
    board->m_popupCurve->ClosePopup();  // runs once the opening has ended
    app.Step(40);
    ASSERT_FALSE(IsOpen());

    SocialManager::Instance().Logout();
    app.engine().services().SetOptions(engine::GameServicesOptions{.signInSucceeds = false});
    GameManager& manager = GameManager::Instance();
    const std::string english =
        manager.GetLanguageText(CustomEnum::LanguageTextType::LEADERBOARD_UNAVAILABLE);
    // The override stays on through the press and the frames after it, because the alert's text is
    // looked up when the sign-in fails. It is cleared before the fatal checks, so an early return
    // there leaves no locale behind for later tests.
    engine::SetLocaleOverride("ja");
    const std::string japanese =
        manager.GetLanguageText(CustomEnum::LanguageTextType::LEADERBOARD_UNAVAILABLE);
    PressRank();
    app.Step(3);
    engine::SetLocaleOverride(std::nullopt);
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(client().isShowingUI());
    const engine::AlertDialogs& alerts = app.engine().alerts();
    ASSERT_EQ(alerts.openCount(), 1) << "the player hears why nothing opens";
    EXPECT_EQ(alerts.top()->message, japanese);
    // If both languages had the same text, the match above would not show that the alert follows
    // the locale.
    EXPECT_NE(japanese, english);
}

TEST_F(LeaderboardUITest, ASignInThatAnswersAfterTheScreenHasGoneOpensNothing) {
    SocialManager::Instance().Logout();
    board->ShowLeaderboardUI();
    // The board is destroyed while its sign-in is still pending. From here on its pointer must not
    // be used, so the checks ask the client only.
    app.engine().world().Destroy(board->gameObject());
    app.Step(2);
    // Shows that the sign-in did answer, so the check below is not passing merely because nothing
    // had happened yet.
    EXPECT_TRUE(client().isAuthenticated());
    EXPECT_FALSE(client().isShowingUI()) << "nor the client's view in its place";
}
