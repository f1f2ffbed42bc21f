// Fuzzes the game-services client's files as a launch finds them: "leaderboard.json" (the input up to
// its first NUL byte) and "achievements.json" (the rest), in a RAM folder. Whatever they hold, the client
// starts, shows both screens, takes a score and a progress report, and what it then writes reads back
// unchanged on the next launch.
// Build with clang: cmake --preset fuzz && cmake --build --preset fuzz, then run game_services_fuzz.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <optional>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_folder.h"
#include "platform/render/display.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/engine_options.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/world.h"
#include "platform/services/game_services.h"
#include "platform/storage/saved_file.h"
#include "support/service_views.h"

namespace {

constexpr const char* kBoard = "CgkIfuzzBoard";
constexpr const char* kAchievement = "CgkIfuzzAchievement";

engine::Engine& FuzzEngine() {
    static engine::Engine* const engine = [] {
        engine::EngineOptions options;
        options.graphics = engine::GraphicsMode::Null;
        options.fixedDeltaTime = 1.0 / 60.0;
        options.dataFolder = fuzz_support::FuzzFolder::Path();
        auto* made = new engine::Engine(options);  // lives as long as the run
        if (!made->Open()) __builtin_trap();
        made->scenes().Register("Fuzz", [] { return engine::SceneSteps{}; });
        made->world().LoadSceneNow("Fuzz");
        return made;
    }();
    return *engine;
}

void Write(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream(file, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

struct Kept {
    std::optional<int64_t> best;
    std::vector<int64_t> recent;
    std::optional<engine::AchievementProgress> achievement;
};

Kept KeptBy(const engine::GameServices& client) {
    return {client.bestScore(kBoard), client.recentScores(kBoard), client.achievement(kAchievement)};
}

bool Same(const Kept& a, const Kept& b) {
    const bool sameAchievement = a.achievement.has_value() == b.achievement.has_value() &&
                                 (!a.achievement || (a.achievement->percent == b.achievement->percent &&
                                                     a.achievement->steps == b.achievement->steps));
    return a.best == b.best && a.recent == b.recent && sameAchievement;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Engine& engine = FuzzEngine();
    fuzz_support::FuzzFolder::Clear();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const size_t split = bytes.find('\0');
    Write(fuzz_support::FuzzFolder::Path() / "leaderboard.json", bytes.substr(0, split));
    if (split != std::string_view::npos)
        Write(fuzz_support::FuzzFolder::Path() / "achievements.json", bytes.substr(split + 1));

    Kept kept;
    {
        test_support::StandaloneService<engine::GameServices> standalone(engine);
        engine::GameServices& client = standalone.Make();
        client.Initialize({});
        client.Authenticate({});
        engine.RunFrame();
        if (!client.isAuthenticated()) __builtin_trap();
        if (client.recentScores(kBoard).size() > engine::GameServices::kRecentScores) __builtin_trap();
        client.ShowLeaderboardUI();
        engine.RunFrame();
        client.ShowAchievementsUI();
        engine.RunFrame();
        client.SignOut();

        client.Authenticate({});
        engine.RunFrame();
        client.ReportScore(int64_t(size), kBoard, {});
        client.ReportProgress(kAchievement, 50, {});
        client.IncrementAchievement(kAchievement, 1, {});
        kept = KeptBy(client);
        if (!client.Flush()) __builtin_trap();  // a RAM folder takes every write
        client.SignOut();
        engine.RunFrame();
    }

    // The next launch reads both files as written: nothing is set aside, nothing has changed.
    const engine::GameServices nextLaunch(test_support::ServiceContextOf(engine));
    if (nextLaunch.leaderboardFileState() != engine::SavedFileState::Loaded ||
        nextLaunch.achievementsFileState() != engine::SavedFileState::Loaded)
        __builtin_trap();
    if (!Same(KeptBy(nextLaunch), kept)) __builtin_trap();
    return 0;
}
