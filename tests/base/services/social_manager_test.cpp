/*
 * Runs the social layer on the engine's game services and checks sign-in, score reports,
 * achievements and the top-percent text. Requests to the services are answered on a later frame,
 * so the tests step the engine between a call and its result. The fixture's client gives a view of
 * the services past the social layer, to set up boards and to see what arrived.
 */
#include "base/services/social_manager.h"

#include <gtest/gtest.h>

#include "platform/services/services.h"
#include "support/test_engine.h"

using test_support::TestEngine;

namespace {

constexpr const char* kBoard = "CgkIpelloLBrank001";

struct SocialManagerTest : ::testing::Test {
    TestEngine engine;
    SocialManager* social = nullptr;

    void SetUp() override { engine.EmptyScene(); }
    engine::GameServices& client() { return engine->services().gameServices(); }
    // The options go in before Init, which starts the sign-in with them. The step afterwards lets
    // the answer arrive, so callers get a manager whose sign-in is settled either way.
    SocialManager& Start(bool signInSucceeds = true) {
        engine->services().SetOptions(engine::GameServicesOptions{.signInSucceeds = signInSucceeds});
        social = &SocialManager::Instance();
        social->Init();
        engine.Step();
        return *social;
    }
};

}  // namespace

TEST_F(SocialManagerTest, InitSignsThePlayerInOnALaterFrame) {
    SocialManager& s = SocialManager::Instance();
    s.Init();
    EXPECT_FALSE(client().isAuthenticated());
    engine.Step();
    EXPECT_TRUE(client().isAuthenticated());
    int calls = 0;
    // The return value is true although the callback is not called, so a caller must not rely on
    // the callback alone.
    EXPECT_TRUE(s.Login([&](bool) { ++calls; }));
    engine.Step();
    EXPECT_EQ(calls, 0);  // already signed in: no callback
}

TEST_F(SocialManagerTest, TopPercentOfTheWorkedValues) {
    SocialManager& s = Start();
    struct Case {
        int score;
        int best;  // 0: the board has no score
        const char* text;
    };
    // The text is the share of the best score still missing: 150 of 200 gives (1 - 150/200) * 100
    // = 25.0. Small shares get two decimals, as 1999 of 2000 does with 0.05. A score at or above
    // the best gives 0.01. -9 against 1 gives (1 + 9) * 100 = 1,000.0.
    const Case cases[] = {
        {150, 200, "25.0"},    {0, 200, "100.0"},  {1, 3, "66.7"},     {1999, 2000, "0.05"},
        {9990, 10000, "0.10"}, {200, 200, "0.01"}, {250, 200, "0.01"}, {5, 0, "0.01"},
        {0, 0, "100.0"},       {-9, 1, "1,000.0"},  // a negative score shows the group separator of the
                                                    // number format
    };
    int n = 0;
    for (const Case& c : cases) {
        // A board for each case, so that no best score carries over from the one before.
        const std::string board = "board" + std::to_string(n++);
        if (c.best) client().ReportScore(c.best, board, {});
        s.InitTopPercent(board);
        engine.Step();
        EXPECT_EQ(s.topScore(), c.best);
        EXPECT_EQ(s.GetTopPercentPrecess(c.score), c.text) << c.score << " of " << c.best;
    }
}

TEST_F(SocialManagerTest, InitTopPercentStartsFromZeroAndReadsOnlyA32BitBest) {
    SocialManager& s = Start();
    s.ReportScore(200, kBoard);
    s.InitTopPercent(kBoard);
    engine.Step();
    ASSERT_EQ(s.topScore(), 200);
    s.InitTopPercent(kBoard);
    EXPECT_EQ(s.topScore(), 0);  // a run that ends before the answer is measured against 0
    engine.Step();
    EXPECT_EQ(s.topScore(), 200);

    // Above 2,147,483,647, the largest 32-bit int. The best then reads as 0, not as a cut-off
    // number.
    client().ReportScore(5'000'000'000, kBoard, {});  // formatted as a number no int holds
    s.InitTopPercent(kBoard);
    engine.Step();
    EXPECT_EQ(s.topScore(), 0);
}

TEST_F(SocialManagerTest, NotSignedInNothingIsReportedOrMeasured) {
    SocialManager& s = Start(/*signInSucceeds=*/false);
    ASSERT_FALSE(client().isAuthenticated());
    s.ReportScore(150, kBoard);
    s.UnlockAchievement("a", true);
    s.IncrementAchievement("b", 1, 10);
    s.InitTopPercent(kBoard);
    engine.Step();
    EXPECT_FALSE(client().bestScore(kBoard));
    EXPECT_FALSE(client().achievement("a"));
    EXPECT_FALSE(client().achievement("b"));
    EXPECT_EQ(s.topScore(), 0);
    // Signed in, a score above a best of 0 gives 0.01; signed out there is no text at all.
    EXPECT_EQ(s.GetTopPercentPrecess(150), std::nullopt);
}

TEST_F(SocialManagerTest, ScoresAreReportedAsTheRunEnds) {
    SocialManager& s = Start();
    s.ReportScore(17, kBoard);
    s.ReportScore(4, kBoard);
    EXPECT_EQ(client().bestScore(kBoard), 17);
    // The newest score comes first, and the lower 4 is recorded without touching the best of 17.
    EXPECT_EQ(client().recentScores(kBoard), (std::vector<int64_t>{4, 17}));
}

TEST_F(SocialManagerTest, AchievementsHonourTheirGuards) {
    SocialManager& s = Start();
    // A false flag and a negative step are both ignored. They share one id, so a single check
    // covers the two.
    s.UnlockAchievement("kept", false);
    s.IncrementAchievement("kept", -1, 10);
    EXPECT_FALSE(client().achievement("kept"));
    s.UnlockAchievement("unlocked", true);
    s.IncrementAchievement("counted", 3, 10);
    EXPECT_EQ(client().achievement("unlocked")->percent, 100);
    EXPECT_EQ(client().achievement("counted")->steps, 3);
}

TEST_F(SocialManagerTest, TheScreensAskASignedOutPlayerToSignInFirst) {
    SocialManager& s = Start();
    s.Logout();
    // Signed out, this starts a sign-in and the screen opens when that succeeds, one frame later.
    s.ShowLeaderboardUI();
    EXPECT_FALSE(client().isShowingUI());
    engine.Step();
    EXPECT_TRUE(client().isAuthenticated());
    EXPECT_TRUE(client().isShowingUI());

    s.Logout();
    engine->services().SetOptions(engine::GameServicesOptions{.signInSucceeds = false});
    s.ShowAchievementUI();
    // Two frames, one more than a successful sign-in needs, to show that the screen does not open
    // late after a refusal.
    engine.Step(2);
    EXPECT_FALSE(client().isShowingUI());

    engine->services().SetOptions(engine::GameServicesOptions{});
    s.Login([](bool) {});
    engine.Step();
    s.ShowAchievementUI();  // signed in: at once
    EXPECT_TRUE(client().isShowingUI());
}
