/*
 * Checks the result screen: what it shows and plays for a score, what its buttons do and when they
 * start to answer. A score passes through ShowGameOverUI, which takes the title from the flag, the
 * best label from stored data and the rank from the leaderboard's loaded best. A new best
 * therefore has to be stored before the screen is shown. Later tests reach the screen through a
 * real run and press its buttons by key and touch.
 */
#include "screens/result/game_over_ui.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "base/config.h"
#include "base/fade_in_out.h"
#include "base/services/social_manager.h"
#include "platform/device/system_language.h"
#include "platform/input/input.h"
#include "platform/scene/game_object.h"
#include "platform/services/services.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_text.h"
#include "screens/leaderboard/leaderboard_ui.h"
#include "screens/more_games/our_games_ui.h"
#include "screens/share/share_ui.h"
#include "support/canvas_area.h"
#include "support/screen_probe.h"
#include "support/test_app.h"

using CustomEnum::GameDataKey;
using CustomEnum::PlayState;
using CustomEnum::Sound;
using test_support::AnalyticsEvents;
using test_support::ButtonEvent;
using test_support::Press;
using test_support::TestApp;

namespace {

struct GameOverUITest : ::testing::Test {
    TestApp app;
    GameManager* manager = nullptr;
    GameOverUI* result = nullptr;

    void SetUp() override {
        ASSERT_TRUE(app.ReachHome());
        manager = &GameManager::Instance();
        result = app.play()->m_gameOverUI;
    }
    /// Opens the screen as the play flow does: a new best is stored before.
    void Show(const std::string& score, bool isBest) {
        // The flag does not supply the number on the best label, which is read from the stored
        // best; skipping this step would leave the old best on screen.
        if (isBest) manager->SetData(GameDataKey::BEST_SCORE, score);
        result->ShowGameOverUI(score, isBest);
    }
    /// Puts `best` on the leaderboard and loads it as the board's all-time best.
    void BoardBest(int best) {
        // The order matters: the score must be on the board before its best is loaded, and the
        // frames that follow let the answer arrive.
        app.engine().services().gameServices().ReportScore(best, Config::LEADERBOARD_STRING, {});
        SocialManager::Instance().InitTopPercent(Config::LEADERBOARD_STRING);
        app.Step(2);
    }
    // Counts every activation of the play scene so far, so a test compares the value before and
    // after an action instead of expecting a fixed number.
    int PlaySceneLoads() {
        const auto& scenes = app.engine().scenes().activatedScenes();
        return int(std::count(scenes.begin(), scenes.end(), "PlayScene"));
    }
};

}  // namespace

// Every case starts with 20 stored. A 31 flagged as best is stored first and shows "BEST 31",
// while an unflagged 12 leaves "BEST 20". Title 0 belongs to the ordinary result and title 1 to a
// new best, and exactly one of them is active.
TEST(GameOverUI, TitleLabelsMusicAndJingleForANewBestAndForAnyOtherScore) {
    struct Case {
        const char* score;
        bool isBest;
        const char* bestText;
    };
    // A tie with the stored best is no new best.
    for (const Case& c :
         {Case{"31", true, "BEST 31"}, Case{"12", false, "BEST 20"}, Case{"20", false, "BEST 20"}}) {
        TestApp fresh;
        ASSERT_TRUE(fresh.ReachHome());
        GameManager& m = GameManager::Instance();
        m.SetData(GameDataKey::BEST_SCORE, "20");
        // Set up before the screen opens, so that the sounds started by opening it are seen.
        test_support::SoundProbe sound(m);
        GameOverUI& screen = *fresh.play()->m_gameOverUI;
        if (c.isBest) m.SetData(GameDataKey::BEST_SCORE, c.score);
        screen.ShowGameOverUI(c.score, c.isBest);

        SCOPED_TRACE(c.score);
        EXPECT_TRUE(screen.gameObject().activeSelf());
        EXPECT_TRUE(screen.m_gameOverObj->activeSelf());
        EXPECT_EQ(screen.m_titleObj[0]->activeSelf(), !c.isBest);
        EXPECT_EQ(screen.m_titleObj[1]->activeSelf(), c.isBest);
        EXPECT_EQ(screen.m_scoreText->text(), c.score);
        EXPECT_EQ(screen.m_BestText->text(), c.bestText);
        EXPECT_EQ(sound.Music(), (std::pair{CustomEnum::BGM::GAMEOVER, false}));
        EXPECT_EQ(sound.IsLooping(Sound::RESULT_BEST_SCORE_LOOP), c.isBest);
        EXPECT_EQ(sound.IsSounding(Sound::RESULT_BEST_SCORE), c.isBest);
        EXPECT_EQ(sound.IsSounding(Sound::RESULT_GAMEOVER), !c.isBest);
    }
}

// The percentage is the gap to the board's best: 150 of 200 is 75%, which leaves "TOP 25.0%". An
// unreadable score counts as 0 and gives 100.0%. After a logout there is no best to measure
// against, so the text turns to question marks in grey.
TEST_F(GameOverUITest, TopPercentageInBlueWhenTheBoardAnswersAndUnknownInGreyOtherwise) {
    BoardBest(200);
    Show("150", false);
    EXPECT_EQ(result->m_rankPerText->text(), "TOP 25.0%");
    EXPECT_EQ(result->m_rankPerText->color, GameManager::HexToColor("71deff"));
    EXPECT_EQ(result->m_rankPerText->color.a, 1);

    Show("abc", false);
    EXPECT_EQ(result->m_rankPerText->text(), "TOP 100.0%") << "a score that does not read counts as 0";

    SocialManager::Instance().Logout();
    Show("150", false);
    EXPECT_EQ(result->m_rankPerText->text(), "TOP ??.??%");
    EXPECT_EQ(result->m_rankPerText->color, GameManager::HexToColor("808080"));
}

TEST(GameOverUI, BestAndTopPercentageAreWrittenInThePlayersLanguage) {
    struct Case {
        const char* language;
        const char* best;
        const char* top;
        const char* unknown;
    };
    const Case cases[] = {
        {"en", "BEST 31", "TOP 25.0%", "TOP ??.??%"},
        {"ko", "최고 31", "상위 25.0%", "상위 ??.??%"},
        {"ja", "ベスト 31", "上位 25.0%", "上位 ??.??%"},
        {"zh-TW", "最佳 31", "前 25.0%", "前 ??.??%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // The language is chosen before the app is built, so that the app starts up in it.
        engine::SetLocaleOverride(c.language);
        TestApp app;
        ASSERT_TRUE(app.ReachHome());
        app.engine().services().gameServices().ReportScore(200, Config::LEADERBOARD_STRING, {});
        SocialManager::Instance().InitTopPercent(Config::LEADERBOARD_STRING);
        app.Step(2);
        // The stored 31 and the shown 150 differ on purpose: the best label must follow the first
        // and the percentage the second.
        GameManager::Instance().SetData(GameDataKey::BEST_SCORE, "31");
        GameOverUI& screen = *app.play()->m_gameOverUI;
        screen.ShowGameOverUI("150", false);
        EXPECT_EQ(screen.m_BestText->text(), c.best);
        EXPECT_EQ(screen.m_rankPerText->text(), c.top);
        SocialManager::Instance().Logout();
        screen.ShowGameOverUI("150", false);
        EXPECT_EQ(screen.m_rankPerText->text(), c.unknown);
    }
    // The override does not belong to any app, so it is cleared here or later tests would start in
    // the last language.
    engine::SetLocaleOverride(std::nullopt);
}

// The sound setting may silence the music and jingles but must not change a label.
TEST_F(GameOverUITest, WithSoundOffTheScreenFillsTheSameInSilence) {
    manager->SetData(GameDataKey::SETTING_SOUND, "0");
    test_support::SoundProbe sound(*manager);
    Show("42", true);
    EXPECT_EQ(result->m_scoreText->text(), "42");
    EXPECT_EQ(result->m_BestText->text(), "BEST 42");
    EXPECT_EQ(sound.Music(), std::nullopt);
    EXPECT_FALSE(sound.IsLooping(Sound::RESULT_BEST_SCORE_LOOP));
    EXPECT_FALSE(sound.IsSounding(Sound::RESULT_BEST_SCORE));
}

TEST_F(GameOverUITest, ShareRankAndOurGamesEachLogOneEventAfterTheirAction) {
    Show("9", false);
    // Gives the panel time to arrive, since its buttons take no input before that.
    app.Step(30);
    engine::GameObject& screen = result->gameObject();
    ASSERT_TRUE(Press(screen, "SHARE"));
    EXPECT_TRUE(result->m_shareUI->gameObject().activeSelf());
    EXPECT_NE(result->m_shareUI->m_message.find('9'), std::string::npos)
        << "shared with the score label's text";
    // The share screen is closed again so that the next press goes to the result screen.
    result->m_shareUI->OnTouchButton("CLOSE");
    ASSERT_TRUE(Press(screen, "RANK"));
    EXPECT_TRUE(app.engine().FindObjectOfType<LeaderboardUI>()->m_layerObj->activeSelf());
    ASSERT_TRUE(Press(screen, "OURGAMES"));
    EXPECT_TRUE(result->m_ourGameUI->gameObject().activeSelf());
    // The whole list is compared, so an extra event, a missing one or a changed order would fail.
    EXPECT_EQ(AnalyticsEvents(app.engine()),
              (std::vector<std::string>{ButtonEvent("result", "result_bt_share"),
                                        ButtonEvent("result", "result_bt_ranking"),
                                        ButtonEvent("result", "result_bt_ourgames")}));
}

TEST_F(GameOverUITest, RestartReloadsThePlaySceneOnceThroughTheFaderAndLogsNothing) {
    Show("9", false);
    app.Step(30);
    test_support::SoundProbe sound(*manager);
    const int loads = PlaySceneLoads();
    ASSERT_TRUE(Press(result->gameObject(), "RESTART"));
    EXPECT_EQ(sound.Clicks(), 1);
    // A second restart while the first is still fading must be ignored. It goes straight to the
    // handler, so nothing in front of the buttons can stop it.
    result->OnTouchButton("RESTART");
    app.Step(150);  // long enough for two fades and loads
    EXPECT_EQ(PlaySceneLoads(), loads + 1);
    EXPECT_EQ(app.play()->GetPlayState(), PlayState::HOME);
    EXPECT_TRUE(AnalyticsEvents(app.engine()).empty());
}

// Goes through the play flow instead of calling the screen: scoring 4 against a stored 3 must
// store the new best and open the screen with it.
TEST_F(GameOverUITest, ARunThatBeatsTheBestEndsOnTheNewBestScreen) {
    manager->SetData(GameDataKey::BEST_SCORE, "3");
    ASSERT_TRUE(app.StartRun());
    PlayScene& play = *app.play();
    play.PlusScore(4);
    play.SetPlayState(PlayState::GAMEOVER);
    // The screen waits about a second after the end of the run: at 60 frames a second it is still
    // hidden after 59 frames and up after 61.
    app.Step(59);
    EXPECT_FALSE(result->gameObject().activeSelf());
    app.Step(2);
    ASSERT_TRUE(result->gameObject().activeSelf());
    EXPECT_TRUE(result->m_titleObj[1]->activeSelf());
    EXPECT_EQ(result->m_scoreText->text(), "4");
    EXPECT_EQ(result->m_BestText->text(), "BEST 4");
}

TEST_F(GameOverUITest, ItsButtonsTakeNoKeyOrTapUntilItsPanelHasArrived) {
    ASSERT_TRUE(app.StartRun());
    app.play()->SetPlayState(PlayState::GAMEOVER);
    // Ninety frames leave room for the one-second delay before the screen opens.
    ASSERT_TRUE(app.StepUntil([&] { return result->gameObject().activeSelf(); }, 90));
    engine::UIButton* restart = test_support::FindButton(result->gameObject(), "RESTART");
    ASSERT_NE(restart, nullptr);
    // Computed afresh at each call because the button moves with the rising panel; a stored point
    // would soon miss it.
    auto centre = [restart] { return test_support::CanvasArea(restart->gameObject()).Centre(); };
    engine::Input& input = app.engine().input();
    const int loads = PlaySceneLoads();

    // A player still tapping as he died: keys, a tap on the rising button, a finger put down on it
    // that lifts only once the panel has arrived.
    app.Step(3);
    for (engine::Key key : {engine::Key::Return, engine::Key::Space}) {
        input.InjectKeyDown(key);
        app.Step();
        input.InjectKeyUp(key);
    }
    input.InjectTap(centre());
    app.Step(2);
    // This touch begins too early and ends on time, so it shows that a press is judged by when it
    // started.
    input.InjectTouchDown(0, centre());
    app.Step(30);
    input.InjectTouchUp(0);
    // Leaves time for a wrongly started restart to finish its load and show up in the count.
    app.Step(90);
    EXPECT_EQ(PlaySceneLoads(), loads);
    EXPECT_FALSE(manager->m_fadeInOut->isChangingScene()) << "no restart begun";
    EXPECT_TRUE(result->m_gameOverObj->activeSelf()) << "the score stays on screen";

    // Proves that the key does reach the button, so the silence before was due to the panel still
    // moving.
    input.InjectKeyDown(engine::Key::Return);
    app.Step();
    input.InjectKeyUp(engine::Key::Return);
    EXPECT_TRUE(manager->m_fadeInOut->isChangingScene()) << "once it has arrived, Return restarts";
}
