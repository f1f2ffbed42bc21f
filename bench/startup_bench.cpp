// Start-up as a launch does it: the engine, the game's set-up, the boot scene and its first frame. With
// the null device nothing is drawn; headless, the pictures are drawn on worker threads meanwhile, and
// the second figure waits until every picture the play scene needs has its texture.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "app/game_setup.h"
#include "platform/runtime/engine.h"
#include "scenes/scene_names.h"

namespace {

std::unique_ptr<engine::Engine> StartGame(engine::GraphicsMode mode, const std::filesystem::path& folder) {
    engine::EngineOptions options;
    options.graphics = mode;
    options.fixedDeltaTime = 1.0 / 60.0;
    options.seed = 7;
    options.dataFolder = folder;
    auto game = std::make_unique<engine::Engine>(options);
    std::string error;
    game->Open(error);
    game->SetRasterize(false);
    SetUpGame(*game);
    game->LoadSceneNow(scene_names::kBoot);
    game->RunFrame();
    return game;
}

void BM_StartUpToFirstFrame(benchmark::State& state, engine::GraphicsMode mode, bool waitForPictures) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "pello-bench-start";
    for (auto _ : state) {
        auto game = StartGame(mode, folder);
        if (waitForPictures) game->assets().FinishRequested();
        state.PauseTiming();
        game.reset();
        std::filesystem::remove_all(folder);
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(BM_StartUpToFirstFrame, no_render, engine::GraphicsMode::Null, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartUpToFirstFrame, headless, engine::GraphicsMode::Headless, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartUpToFirstFrame, headless_play_pictures_drawn, engine::GraphicsMode::Headless, true)
    ->Unit(benchmark::kMillisecond);

}  // namespace
