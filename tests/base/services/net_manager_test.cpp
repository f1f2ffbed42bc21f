/*
 * Drives the request runner against a loopback server and a hand-stepped game clock, checking when
 * answers, errors, time-outs and the loading indicator show. A test first reaches the quiet home
 * screen, then sets the server's answer, then sends its request, and last steps frames at sixty to
 * the second. Held-back answers turn off the waiting for the network, so game time can pass with a
 * request open. Several tests stop just before and just after a limit, to pin down the moment as
 * well as the result.
 */
#include "base/services/net_manager.h"

#include <gtest/gtest.h>

#include "base/services/online_app.h"
#include "platform/core/time.h"
#include "platform/scene/game_object.h"

using test_support::OnlineApp;

namespace {

// Counts instead of flags, so that a callback which runs twice is caught.
struct Outcome {
    int successes = 0;
    int errors = 0;
    std::string body;
    std::string error;
};

// Both callbacks write through a reference, so the outcome has to live as long as frames are
// stepped with the request open. Without withErrorFunc the error function stays empty, which is
// how a caller with no error handling looks to the runner.
void Get(OnlineApp& online, const std::string& file, Outcome& out, bool withErrorFunc = true,
         bool loading = false, NetManager::Requester requester = NetManager::Requester::PLAYER) {
    NetManager::ErrorFunc onError;
    if (withErrorFunc)
        onError = [&out](const std::string& error) {
            ++out.errors;
            out.error = error;
        };
    NetManager::Instance().Get(
        online.server.base() + file,
        [&out](const engine::WebRequest& request) {
            ++out.successes;
            out.body = request.text();
        },
        onError, loading, requester);
}

// Needs the play scene, so it is only called after the home screen has been reached.
bool LoadingShown(OnlineApp& online) {
    return online.app.play()->m_loadingUIObj->activeSelf();
}

}  // namespace

TEST(NetManager, AQuickAnswerReachesItsCallbackAtTheFirstPollOneSecondLater) {
    OnlineApp online;
    ASSERT_TRUE(online.ReachQuietHome());  // the start-up and banner requests are over
    online.server.AnswerText("quick.json", R"({"games":[]})");
    Outcome out;
    Get(online, "quick.json", out);
    // 0.95 seconds are 57 frames, three short of the poll; the 6 frames of the next run carry the
    // count to 63 and past it.
    online.Run(0.95);
    EXPECT_EQ(out.successes, 0) << "answered at once, but noticed only at a poll";
    online.Run(0.1);
    EXPECT_EQ(out.successes, 1);
    EXPECT_EQ(out.body, R"({"games":[]})");
    EXPECT_EQ(out.errors, 0);
    EXPECT_EQ(NetManager::Instance().timeout(), 0);
}

TEST(NetManager, AServerThatNeverAnswersGivesOneAlertAfterTenSecondsAndNoCallback) {
    OnlineApp online;
    ASSERT_TRUE(online.ReachQuietHome());
    online.HoldBack("never.json");
    Outcome out;
    Get(online, "never.json", out, true, true);
    online.app.Step();
    EXPECT_TRUE(LoadingShown(online));
    // With the single frame above this makes 594 frames, or 9.9 seconds. The 12 frames that follow
    // end at 606, or 10.1 seconds, so the alert must come between the two.
    online.app.Step(int(9.9 * 60) - 1);
    EXPECT_EQ(online.alerts(), 0);
    online.app.Step(12);
    EXPECT_EQ(online.alerts(), 1);
    EXPECT_EQ(online.app.engine().alerts().top()->message,
              online.manager().GetLanguageText(CustomEnum::LanguageTextType::COMM_ERR));
    EXPECT_FALSE(LoadingShown(online));
    // Twenty more seconds would be enough for two further time-outs if the request were still
    // being counted.
    online.app.Step(20 * 60);
    EXPECT_EQ(online.alerts(), 1) << "one shot";
    EXPECT_EQ(out.successes + out.errors, 0);
}

TEST(NetManager, APausedGameHoldsTheTimeOut) {
    OnlineApp online;
    ASSERT_TRUE(online.ReachQuietHome());
    online.HoldBack("never.json");
    Outcome out;
    Get(online, "never.json", out);
    online.app.Step(5 * 60);
    online.app.engine().time().SetTimeScale(0);
    // Thirty seconds' worth of frames at time scale zero add nothing to the count. Only the 300
    // frames before the pause and the 310 after it do, which together just pass ten seconds.
    online.app.Step(30 * 60);
    EXPECT_EQ(online.alerts(), 0);
    online.app.engine().time().SetTimeScale(1);
    online.app.Step(5 * 60 + 10);
    EXPECT_EQ(online.alerts(), 1);
}

TEST(NetManager, TwoWaitingRequestsShareTheCounter) {
    OnlineApp online;
    ASSERT_TRUE(online.ReachQuietHome());
    online.HoldBack("a.json");
    // HoldBack above has already stopped the waiting for answers, so holding the second file on
    // the server is enough.
    online.server.Hold("b.json");
    Outcome a, b;
    Get(online, "a.json", a);
    Get(online, "b.json", b);
    // Each waiting request adds to the same counter every second, so two of them reach ten after
    // five seconds. 294 frames are 4.9 seconds and 12 more make 5.1.
    online.app.Step(int(4.9 * 60));
    EXPECT_EQ(online.alerts(), 0);
    online.app.Step(12);
    EXPECT_EQ(online.alerts(), 1) << "the shared count reached ten after five seconds";
    online.app.engine().alerts().PressTop(true);  // so that the second time-out has an alert of its own
    // The first time-out sets the counter back, and the request left over counts alone from about
    // second five. 306 + 582 frames are 14.8 seconds, still too early; 30 more make 15.3 and bring
    // its alert.
    online.app.Step(int(9.7 * 60));
    EXPECT_EQ(online.alerts(), 0) << "the other started afresh";
    online.app.Step(30);
    EXPECT_EQ(online.alerts(), 1);
    EXPECT_EQ(a.successes + a.errors + b.successes + b.errors, 0);
}

TEST(NetManager, FailuresGoToTheErrorCallbackOrElseToTheAlert) {
    struct Case {
        const char* name;
        int status;
        bool withErrorFunc;
        const char* error;
        int alerts;
    };
    // A failure is told in one place only: the error callback if there is one, otherwise the
    // alert. In the last case the error text therefore stays empty.
    for (const Case& c : {Case{"500 with a callback", 500, true, "HTTP 500", 0},
                          Case{"404 with a callback", 404, true, "HTTP 404", 0},
                          Case{"500 without one", 500, false, "", 1}}) {
        SCOPED_TRACE(c.name);
        OnlineApp online;
        ASSERT_TRUE(online.ReachQuietHome());
        online.server.AnswerText("bad.json", "{}", c.status);
        Outcome out;
        Get(online, "bad.json", out, c.withErrorFunc);
        // 72 frames, enough to pass the poll at one second that notices the answer.
        online.Run(1.2);
        EXPECT_EQ(out.successes, 0);
        EXPECT_EQ(out.errors, c.withErrorFunc ? 1 : 0);
        EXPECT_EQ(out.error, c.error);
        EXPECT_EQ(online.alerts(), c.alerts);
    }
}

TEST(NetManager, WithoutTheLoadingFlagTheIndicatorIsNeverTouched) {
    OnlineApp online;
    ASSERT_TRUE(online.ReachQuietHome());
    online.HoldBack("never.json");
    Outcome out;
    Get(online, "never.json", out, true, false);
    online.app.play()->ShowLoadingUI(true);  // shown by someone else: left as it is
    // Twelve looks, one a second, reach beyond the time-out at ten, so the end of the request is
    // covered as well as the wait.
    for (int second = 0; second < 12; ++second) {
        online.app.Step(60);
        EXPECT_TRUE(LoadingShown(online)) << second;
    }
    EXPECT_EQ(online.alerts(), 1);
}

// The client's own limits run on the wall clock, the runner's on game time, which a pause or slow frames
// stretch: a transfer the client gave up on is still the runner's to time out.
TEST(NetManager, ATransferTheClientGaveUpOnIsLeftToTheRunnersTimeOut) {
    OnlineApp online({}, {}, engine::WebClientOptions{.stallTime = std::chrono::seconds(1)});
    ASSERT_TRUE(online.ReachQuietHome());
    online.HoldBack("never.json");  // accepted, and never answered
    Outcome out;
    Get(online, "never.json", out, true, true);
    online.app.Step(60);
    online.app.engine().time().SetTimeScale(0);  // paused while the client's limit passes
    engine::WebClient& client = online.app.engine().net();
    // The limit in real time keeps a transfer that never ends from hanging the test; the assertion
    // after the loop then reports it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (client.pendingCount() > 0 && std::chrono::steady_clock::now() < deadline) online.app.Step();
    ASSERT_EQ(client.pendingCount(), 0u) << "the client's stall limit ended the transfer";
    online.app.engine().time().SetTimeScale(1);
    // The 60 frames before the pause and these 534 make 9.9 seconds of game time. The paused
    // frames in between do not count, however many the loop needed.
    online.app.Step(int(8.9 * 60));
    EXPECT_EQ(online.alerts(), 0);
    EXPECT_TRUE(LoadingShown(online));
    online.app.Step(12);
    EXPECT_EQ(online.alerts(), 1) << "the runner's own time-out, ten seconds of game time after the start";
    EXPECT_FALSE(LoadingShown(online));
    EXPECT_EQ(out.successes + out.errors, 0);
}

TEST(NetManager, ARequestTheGameMadeOnItsOwnFailsWithoutAWord) {
    struct Case {
        const char* name;
        bool answers;  // false: held back until it times out
        bool withErrorFunc;
        int errors;
    };
    // The first case has an error callback and still expects no call, because a time-out does not
    // reach it. A failed answer does reach it, once. None of the three opens an alert.
    for (const Case& c : {Case{"timed out", false, true, 0},
                          Case{"failed, no error callback", true, false, 0}, Case{"failed", true, true, 1}}) {
        SCOPED_TRACE(c.name);
        OnlineApp online;
        ASSERT_TRUE(online.ReachQuietHome());
        if (c.answers)
            online.server.AnswerText("quiet.json", "{}", 500);
        else
            online.HoldBack("quiet.json");
        Outcome out;
        Get(online, "quiet.json", out, c.withErrorFunc, false, NetManager::Requester::GAME);
        // Twelve seconds cover both the poll at one second and the time-out at ten, so the same
        // run serves every case.
        online.Run(12);
        EXPECT_EQ(online.alerts(), 0);
        EXPECT_EQ(out.successes, 0);
        EXPECT_EQ(out.errors, c.errors);
        EXPECT_EQ(NetManager::Instance().waitingCount(), 0);
    }
}

// The server answers these requests, but the body cannot be turned into a feed. That has to end in
// the error callback with a reason, and count as a failed request like any other.
TEST(NetManager, AFeedThatCannotBeReadFailsCountedAndSaysWhy) {
    struct Case {
        const char* name;
        std::string body;
        const char* reason;
    };
    // The last body has a valid games list beside its hundred nested arrays, so the depth alone is
    // what gets it refused.
    const Case cases[] = {
        {"not JSON", "<html>busy</html>", "parse error"},
        {"a wrong type", R"({"games":[{"name":7}]})", "type must be string"},
        {"not an object", "[1,2]", "not an object"},
        {"too deep", R"({"games":[],"x":)" + std::string(100, '[') + std::string(100, ']') + "}", "deeper"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OnlineApp online;
        ASSERT_TRUE(online.ReachQuietHome());
        online.server.AnswerText("feed.json", c.body);
        // Read once the home screen is quiet, so that the difference of one belongs to this feed
        // and not to a start-up request.
        const int failedBefore = online.app.engine().net().requestsFailed();
        int feeds = 0;
        std::string error;
        NetManager::Instance().GetFeed<JsonData::OurgameJsonArray>(
            online.server.base() + "feed.json", [&](const JsonData::OurgameJsonArray&) { ++feeds; },
            [&](const std::string& why) { error = why; }, false, NetManager::Requester::GAME);
        online.Run(1.2);
        EXPECT_EQ(feeds, 0);
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_EQ(online.app.engine().net().requestsFailed(), failedBefore + 1);
    }
}
