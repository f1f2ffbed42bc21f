/*
 * Sends analytics events through the firebase singleton and checks what the engine's analytics
 * service does with them, once with working dependencies and once without. Each test builds an
 * engine first and only then fetches the singleton. It waits for the analytics to go idle before
 * it reads a flag, a count or the written file.
 */
#include "base/services/firebase_manager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/render/display.h"
#include "platform/runtime/engine_options.h"
#include "platform/services/services.h"
#include "support/temp_folder.h"
#include "support/test_engine.h"

using test_support::TestEngine;

namespace {

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

TEST(FirebaseManagerTest, AnEventSentBeforeTheCheckCompletesIsStillWritten) {
    TestEngine engine;
    engine.EmptyScene();
    FirebaseManager& firebase = FirebaseManager::Instance();
    EXPECT_EQ(firebase.dependencyStatus, engine::DependencyStatus::UnavailableOther);
    firebase.SendAnalytics("home", "home_bt_ourgames", "button_click");
    firebase.InitializeFirebase();
    firebase.SendAnalytics("result");
    engine::Analytics& analytics = engine->services().analytics();
    // The log is written apart from the calls above, so reading the file before this wait could
    // miss a line.
    analytics.WaitIdle();
    EXPECT_EQ(firebase.dependencyStatus, engine::DependencyStatus::Available);
    EXPECT_TRUE(analytics.isCollectionEnabled());
    EXPECT_EQ(ReadText(engine.dataFolder() / "analytics.jsonl"),
              "{\"name\":\"home\",\"param\":\"home_bt_ourgames\",\"value\":\"button_click\"}\n"
              "{\"name\":\"result\"}\n");
}

TEST(FirebaseManagerTest, UnavailableDependenciesLeaveCollectionOff) {
    test_support::TempFolder folder;
    // A plain file takes the place of the data folder's parent. No folder can be created below it,
    // which makes the dependency check fail.
    std::ofstream(folder / "not-a-folder") << "x";
    engine::EngineOptions options;
    options.graphics = engine::GraphicsMode::Null;
    options.fixedDeltaTime = 1.0 / 60.0;
    options.dataFolder = folder / "not-a-folder" / "data";
    engine::Engine e(options);
    FirebaseManager& firebase = FirebaseManager::Instance();
    firebase.InitializeFirebase();
    firebase.SendAnalytics("result", "result_bt_share", "button_click");
    e.services().analytics().WaitIdle();
    EXPECT_EQ(firebase.dependencyStatus, engine::DependencyStatus::UnavailableOther);
    EXPECT_FALSE(e.services().analytics().isCollectionEnabled());
    // The event still counts as logged while nothing is written, so the two counters differ by one
    // here.
    EXPECT_EQ(e.services().analytics().eventsLogged(), 1u);
    EXPECT_EQ(e.services().analytics().eventsWritten(), 0u);
}
