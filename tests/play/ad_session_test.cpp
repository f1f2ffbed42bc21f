// A session of several runs: the interstitial follows every fifth game over of the launch.
#include <gtest/gtest.h>

#include "base/game_manager.h"
#include "platform/native/alert_dialog.h"
#include "platform/services/services.h"
#include "support/test_app.h"

using CustomEnum::PlayState;

namespace {
struct AdSessionTest : ::testing::Test {
    test_support::TestApp app;

    // The ASSERT macros only leave this helper, not the test that called it. Since it goes through
    // ReachHome again, it works both on a fresh launch and after Restart.
    void PlayUntilGameOver() {
        ASSERT_TRUE(app.ReachHome());
        app.Step(60);  // the interstitial preloads at HOME
        ASSERT_TRUE(app.StartRun());
        app.play()->SetPlayState(PlayState::GAMEOVER);
    }
    void Restart() {
        // The old address is kept only for comparison: the wait ends once play() is non-null and
        // differs from it, so a scene change still under way does not count as done.
        PlayScene* old = app.play();
        app.engine().FindObjectOfType<GameManager>()->ChangeScene("PlayScene");
        ASSERT_TRUE(app.StepUntil([&] { return app.play() && app.play() != old; }));
    }
    engine::AdNetwork& ads() { return app.engine().services().adNetwork(); }
};
}  // namespace

TEST_F(AdSessionTest, TheFifthGameOverShowsTheInterstitialBeforeTheResult) {
    for (int run = 1; run <= 4; ++run) {
        PlayUntilGameOver();
        app.Step(61);
        EXPECT_TRUE(app.play()->resultOpened()) << "run " << run;
        EXPECT_EQ(ads().interstitialsShown(), 0);
        Restart();
    }
    PlayUntilGameOver();
    app.Step(61);
    EXPECT_EQ(ads().interstitialsShown(), 1);
    EXPECT_TRUE(ads().isShowingFullScreenAd());
    EXPECT_FALSE(app.play()->resultOpened()) << "the result waits for the advertisement to close";
    // Two more seconds with the advertisement still open show that only closing it, not a timer,
    // lets the result appear.
    app.Step(120);
    EXPECT_FALSE(app.play()->resultOpened());
    ads().CloseFullScreenAd();
    ASSERT_TRUE(app.StepUntil([&] { return app.play()->resultOpened(); }, 30));
    EXPECT_EQ(ads().interstitialsShown(), 1);
}

TEST_F(AdSessionTest, WithoutAnAdvertisementTheResultComesAtOnceWithoutAnAlert) {
    // Must come before ReachHome, because the advertisement is requested at HOME. With the count
    // then set to four, a single run reaches a game over that is due an advertisement.
    app.engine().services().SetOptions(engine::AdNetworkOptions{.fill = false});
    ASSERT_TRUE(app.ReachHome());
    app.engine().FindObjectOfType<GameManager>()->SetAdCount(4);  // the next game over is the fifth
    PlayUntilGameOver();
    app.Step(61);
    EXPECT_EQ(ads().interstitialsShown(), 0);
    EXPECT_EQ(app.engine().alerts().openCount(), 0) << "no advertisement is no error of the player's";
    EXPECT_TRUE(app.play()->resultOpened());
}
