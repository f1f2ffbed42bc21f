// The engine's quit path and its end wait for what the game saved in the background.
#include <gtest/gtest.h>

#include <memory>

#include "platform/render/display.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/engine_options.h"
#include "platform/services/services.h"
#include "platform/storage/settings_store.h"
#include "support/temp_folder.h"

namespace {

// The folder is the caller's, so a test can open the same files itself once the engine has written
// them. The fixed step makes a frame last 1/60 s whatever the real time.
std::unique_ptr<engine::Engine> StartEngine(const std::filesystem::path& folder) {
    engine::EngineOptions options;
    options.graphics = engine::GraphicsMode::Null;
    options.fixedDeltaTime = 1.0 / 60.0;
    options.dataFolder = folder;
    return std::make_unique<engine::Engine>(options);
}

}  // namespace

TEST(EngineSaves, QuittingWaitsForTheLastSaves) {
    test_support::TempFolder temp;
    auto e = StartEngine(temp.path());
    e->settings().SetString("BEST_SCORE", "120");
    e->settings().Save();
    engine::GameServices& services = e->services().gameServices();
    services.Initialize({});
    services.Authenticate({});
    e->RunFrame();
    services.ReportScore(120, "board", {});
    e->NotifyQuit();
    // A separate store on the same path sees only what has reached the disk. The engine is still
    // alive here, so its destructor cannot have done the waiting.
    EXPECT_EQ(engine::SettingsStore(temp / "settings.json").GetString("BEST_SCORE"), "120");
    EXPECT_EQ(engine::GameServicesRecords(temp.path()).boards().at("board").best, 120);
}

TEST(EngineSaves, TheEnginesEndWaitsForTheLastSave) {
    test_support::TempFolder temp;
    auto e = StartEngine(temp.path());
    e->settings().SetString("SETTING_SOUND", "0");
    e->settings().Save();
    // Nothing else in this test waits: there is no Flush and no NotifyQuit, so the value is on
    // disk below only if destruction finished the save.
    e.reset();
    EXPECT_EQ(engine::SettingsStore(temp / "settings.json").GetString("SETTING_SOUND"), "0");
}
