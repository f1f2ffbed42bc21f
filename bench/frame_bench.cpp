// Cost of a play frame: simulated alone (a run without a display), and drawn at the 640 × 1136
// reference resolution by the software renderer, whole and step by step. Counts the heap allocations
// of steady play frames (the goal is none), and times start-up to the first frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "app/autoplay_bot.h"
#include "app/autoplay_session.h"
#include "bench/allocation_counter.h"
#include "platform/render/assets.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/draw_list.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/engine_options.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/world.h"
#include "play/play_scene.h"
#include "scenes/game_setup.h"
#include "scenes/scene_names.h"
#include "support/test_app.h"

namespace {

using test_support::TestApp;

/// The game from start-up through its first frame, in a data folder of its own.
std::unique_ptr<TestApp> StartGame(engine::GraphicsMode mode) {
    auto game = std::make_unique<TestApp>(mode, 7);
    game->Step();
    return game;
}

bool Playing(TestApp& game) {
    return game.play() && game.play()->GetPlayState() == CustomEnum::PlayState::PLAY;
}

/// The game at a steady moment of play: Pello riding his first carpet, the HUD showing. Frames are
/// drawn and rasterised only with drawFrames, as in a windowed run.
std::unique_ptr<TestApp> PlayingGame(engine::GraphicsMode mode, bool drawFrames) {
    auto game = StartGame(mode);
    game->engine().SetRasterize(false);
    if (game->StartRun()) {
        // Long enough for the firework pool to grow to its working size.
        game->Step(600);
    }
    game->engine().SetRasterize(drawFrames);
    game->engine().DrawFrame();  // labels rasterise their text when first drawn
    // A still picture shown scaled is filtered to its size once, on the second frame that draws it.
    if (drawFrames) game->Step(2);
    return game;
}

/// Runs `frame` once an iteration and reports the heap allocations it made per iteration.
template <class Frame>
void MeasureSteadyFrames(benchmark::State& state, TestApp& game, Frame frame) {
    if (!Playing(game)) return state.SkipWithError("the run did not start");
    long allocations = 0;
    for (auto _ : state) {
        const long before = bench::AllocationCount();
        frame();
        allocations += bench::AllocationCount() - before;
    }
    state.counters["allocs_per_frame"] = double(allocations) / double(state.iterations());
    state.counters["playing"] = Playing(game) ? 1 : 0;
}

// What `--no-render` runs: the whole frame without a draw list.
void BM_PlayFrameSimulated(benchmark::State& state) {
    auto game = PlayingGame(engine::GraphicsMode::Null, false);
    MeasureSteadyFrames(state, *game, [&] { game->engine().RunFrame(); });
}
BENCHMARK(BM_PlayFrameSimulated)->Unit(benchmark::kMicrosecond);

// A simulated play frame early in a run and far up it: the carpets are recycled, so the cost must not
// grow with the climb. A bot that never slips climbs to the landing asked for and plays on; only frames
// of play from that landing on are timed, and should it fall, it climbs back there untimed.
void BM_PlayFrameAtLanding(benchmark::State& state) {
    const int landing = int(state.range(0));
    auto game = StartGame(engine::GraphicsMode::Null);
    AddAutoplayBot(game->engine().scenes().persistentScene().CreateObject("Bot"), 7).slipOdds = 0;
    auto playingFromLanding = [&] { return Playing(*game) && game->play()->GetCarpetStep() >= landing; };
    for (auto _ : state) {
        for (int i = 0; !playingFromLanding(); ++i) {
            if (i == 400000) return state.SkipWithError("the bot did not climb so far");
            game->Step();
        }
        const auto start = std::chrono::steady_clock::now();
        game->Step();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(BM_PlayFrameAtLanding)
    ->Arg(10)
    ->Arg(500)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(3000);

// What a windowed run does each frame, into the software renderer: simulate, draw, rasterise.
void BM_PlayFrameDrawn(benchmark::State& state) {
    auto game = PlayingGame(engine::GraphicsMode::Headless, true);
    MeasureSteadyFrames(state, *game, [&] { game->engine().RunFrame(); });
    state.counters["vertices"] = double(game->engine().DrawFrame().vertices().size());
}
BENCHMARK(BM_PlayFrameDrawn)->Unit(benchmark::kMicrosecond);

// The drawing steps of a frame on their own: the draw list, then its rasterisation.
void BM_PlayFrameDrawList(benchmark::State& state) {
    auto game = PlayingGame(engine::GraphicsMode::Headless, false);
    MeasureSteadyFrames(state, *game, [&] { benchmark::DoNotOptimize(game->engine().DrawFrame()); });
}
BENCHMARK(BM_PlayFrameDrawList)->Unit(benchmark::kMicrosecond);

void BM_PlayFrameRasterization(benchmark::State& state) {
    auto game = PlayingGame(engine::GraphicsMode::Headless, false);
    const engine::DrawList& list = game->engine().DrawFrame();
    const engine::Color background = game->engine().mainCamera()->backgroundColor;
    // A still picture shown scaled is filtered to its size once, on the second frame that draws it.
    for (int i = 0; i < 2; ++i) game->engine().graphics().Render(list, background);
    MeasureSteadyFrames(state, *game, [&] { game->engine().graphics().Render(list, background); });
    state.counters["batches"] = double(list.batches().size());
}
BENCHMARK(BM_PlayFrameRasterization)->Unit(benchmark::kMicrosecond);

// From nothing to the first frame: the engine, the sprites, the boot scene and one frame. No picture is
// drawn for the first frame: with a display they are being drawn on worker threads meanwhile.
void BM_StartUpToFirstFrame(benchmark::State& state) {
    const auto mode = engine::GraphicsMode(state.range(0));
    state.SetLabel(mode == engine::GraphicsMode::Null ? "no display" : "software renderer");
    for (auto _ : state) {
        auto game = StartGame(mode);
        state.PauseTiming();  // tearing down is not part of starting up
        game.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUpToFirstFrame)
    ->Arg(int(engine::GraphicsMode::Null))
    ->Arg(int(engine::GraphicsMode::Headless))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// Start-up until every picture the play scene needs has its texture: the workers' drawing, as the
// logo's seconds hide it.
void BM_StartUpUntilPlayPicturesDrawn(benchmark::State& state) {
    for (auto _ : state) {
        auto game = StartGame(engine::GraphicsMode::Headless);
        game->engine().assets().FinishRequested();
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUpUntilPlayPicturesDrawn)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
