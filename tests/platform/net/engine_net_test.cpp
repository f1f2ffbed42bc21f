#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/device/browser.h"
#include "platform/device/device_calendar.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "support/loopback_server.h"
#include "support/test_engine.h"

using namespace engine;
using test_support::LoopbackServer;
using test_support::TestEngine;

namespace {

class Fetcher : public Component {
public:
    std::string received;
    int steps = 0;
    // url is taken by value so that the coroutine frame owns it: the test passes a temporary that
    // is gone once the routine has first suspended. steps reads 1 while the request is awaited and
    // 2 after it.
    Routine Fetch(std::string url) {
        WebRequest request = engine().net().Get(url, kTextBodyLimit);
        ++steps;
        co_await request;
        ++steps;
        received = request.error().empty() ? request.text() : "error: " + request.error();
    }
};

}  // namespace

TEST(EngineNet, TheFrameLoopPumpsRequestsAndRoutinesAwaitThem) {
    LoopbackServer server;
    server.server().Get("/feed.json", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("[]", "application/json");
    });
    server.Start();
    TestEngine engine;
    auto& fetcher = engine.EmptyScene().CreateObject("fetcher").AddComponent<Fetcher>();
    fetcher.StartCoroutine(fetcher.Fetch(server.Url("/feed.json")));
    EXPECT_EQ(fetcher.steps, 1);

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The deadline turns an answer that does not come into a failed expectation below instead of a
    // hang.
    while (fetcher.steps < 2 && std::chrono::steady_clock::now() < deadline) {
        engine.Step();
        std::this_thread::yield();
    }
    EXPECT_EQ(fetcher.received, "[]");
    EXPECT_EQ(engine->net().requestsStarted(), 1);
    EXPECT_EQ(engine->net().requestsFailed(), 0);
}

TEST(EngineNet, ARunWithoutAWindowRecordsPagesInsteadOfOpeningThem) {
    TestEngine engine;
    Browser& browser = engine->browser();
    EXPECT_NE(dynamic_cast<RecordingBrowser*>(&browser), nullptr);
    EXPECT_TRUE(browser.OpenURL("https://example.org/game"));
    EXPECT_FALSE(browser.OpenURL("javascript:alert(1)"));
    EXPECT_EQ(browser.openedUrls(), std::vector<std::string>{"https://example.org/game"});
}

TEST(EngineNet, TheCalendarTakesAnOverride) {
    TestEngine engine;
    const LocalDate friday = *ParseLocalDate("2024-03-15");
    engine->calendar().SetOverride(friday);
    EXPECT_EQ(engine->calendar().Today(), friday);
    engine->calendar().SetOverride(std::nullopt);
    EXPECT_EQ(engine->calendar().Today(), SystemLocalDate());
}
