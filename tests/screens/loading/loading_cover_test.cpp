/*
 * Checks that the loading cover follows requests made with the indicator, using a local server
 * whose answers each test controls. One test compares the cover with the loading count on each
 * frame of a short request; the other carries an unanswered request into a new play scene, where
 * the count alone must not raise the cover.
 */
#include "screens/loading/loading_cover.h"

#include <gtest/gtest.h>

#include "base/services/net_manager.h"
#include "base/services/online_app.h"
#include "platform/scene/game_object.h"

using test_support::OnlineApp;

namespace {

void GetShowingTheIndicator(OnlineApp& online, const std::string& file) {
    NetManager::Instance().Get(
        online.server.base() + file, [](const engine::WebRequest&) {}, {}, true);
}

bool LoadingShown(OnlineApp& online) {
    return online.app.play()->m_loadingUIObj->activeSelf();
}

}  // namespace

TEST(LoadingCover, ShowsFromTheFrameARequestStartsUntilTheFrameItEnds) {
    OnlineApp online;
    ASSERT_TRUE(online.ReachQuietHome());
    online.server.AnswerText("quick.json", "{}");
    GetShowingTheIndicator(online, "quick.json");
    online.app.Step();
    EXPECT_TRUE(LoadingShown(online));
    int frames = 1;
    // How many frames the answer takes is not fixed, so cover and count are compared after each
    // one. The limit of 120 ends the loop if no answer comes.
    while (NetManager::Instance().loadingCount() > 0 && frames < 120) {
        online.Run(1.0 / 60);
        ++frames;
        EXPECT_EQ(LoadingShown(online), NetManager::Instance().loadingCount() > 0) << frames;
    }
    EXPECT_FALSE(LoadingShown(online));
}

// A player who restarts while a list loads gets a home screen he can use: the request of the scene
// gone by covers nothing of the new one, whose own requests still do.
TEST(LoadingCover, ARequestLeftFromAPreviousSceneLeavesTheNextUncovered) {
    OnlineApp online;
    ASSERT_TRUE(online.ReachQuietHome());
    online.HoldBack("never.json");
    GetShowingTheIndicator(online, "never.json");
    online.app.Step();
    ASSERT_TRUE(LoadingShown(online));

    // Kept only to tell the new scene from the old by address; it is not read through after the
    // change.
    PlayScene* before = online.app.play();
    online.manager().ChangeScene("PlayScene");
    ASSERT_TRUE(online.app.StepUntil([&] { return online.app.play() && online.app.play() != before; }, 200));
    // The old request must still be open here, or the uncovered screen below would prove nothing.
    ASSERT_EQ(NetManager::Instance().loadingCount(), 1) << "still waiting for its answer";
    online.app.Step(2);
    EXPECT_FALSE(LoadingShown(online));

    online.server.AnswerText("quick.json", "{}");
    online.settles = true;
    GetShowingTheIndicator(online, "quick.json");
    online.app.Step();
    EXPECT_TRUE(LoadingShown(online));
}
