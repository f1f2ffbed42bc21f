// Cost of a play frame: simulated alone (a run without a display), and drawn at the 640 × 1136
// reference resolution by the software renderer, whole and step by step. Counts the heap allocations
// of steady play frames (the goal is none), and times start-up to the first frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "allocation_counter.h"
#include "app/autoplay_bot.h"
#include "app/autoplay_session.h"
#include "app/game_setup.h"
#include "platform/render/camera.h"
#include "platform/runtime/engine.h"
#include "play/play_scene.h"
#include "scenes/scene_names.h"

namespace {

/// The game from start-up to its first frame, in a data folder of its own.
class Game {
public:
    explicit Game(engine::GraphicsMode mode) {
        m_folder = std::filesystem::temp_directory_path() / "pello-bench";
        engine::EngineOptions options;
        options.graphics = mode;
        options.fixedDeltaTime = 1.0 / 60.0;
        options.seed = 7;
        options.dataFolder = m_folder;
        m_engine = std::make_unique<engine::Engine>(options);
        std::string error;
        m_engine->Open(error);
        SetUpGame(*m_engine);
        m_engine->LoadSceneNow(scene_names::kBoot);
        m_engine->RunFrame();
    }
    ~Game() {
        m_engine.reset();
        std::filesystem::remove_all(m_folder);
    }
    engine::Engine& engine() { return *m_engine; }

private:
    std::filesystem::path m_folder;
    std::unique_ptr<engine::Engine> m_engine;
};

/// The game at a steady moment of play: Pello riding his first carpet, the HUD showing. Frames are
/// drawn and rasterised only with drawFrames, as in a windowed run.
class PlayingGame : public Game {
public:
    PlayingGame(engine::GraphicsMode mode, bool drawFrames) : Game(mode) {
        engine().SetRasterize(false);
        for (int i = 0; i < 2000 && !Playing(); ++i) {
            PlayScene* play = engine().FindObjectOfType<PlayScene>();
            if (play && play->GetPlayState() == CustomEnum::PlayState::HOME)
                play->SetPlayState(CustomEnum::PlayState::READY);
            engine().RunFrame();
        }
        // Long enough for the firework pool to grow to its working size.
        for (int i = 0; i < 600; ++i) engine().RunFrame();
        engine().SetRasterize(drawFrames);
        engine().DrawFrame();  // labels rasterise their text when first drawn
    }
    bool Playing() {
        PlayScene* play = engine().FindObjectOfType<PlayScene>();
        return play && play->GetPlayState() == CustomEnum::PlayState::PLAY;
    }
};

/// Runs `frame` once an iteration and reports the heap allocations it made per iteration.
template <class Frame>
void MeasureSteadyFrames(benchmark::State& state, PlayingGame& game, Frame frame) {
    long allocations = 0;
    for (auto _ : state) {
        const long before = bench::AllocationCount();
        frame();
        allocations += bench::AllocationCount() - before;
    }
    state.counters["allocs_per_frame"] = double(allocations) / double(state.iterations());
    state.counters["playing"] = game.Playing() ? 1 : 0;
}

// What `--no-render` runs: the whole frame without a draw list.
void BM_PlayFrameSimulated(benchmark::State& state) {
    PlayingGame game(engine::GraphicsMode::Null, false);
    MeasureSteadyFrames(state, game, [&] { game.engine().RunFrame(); });
}
BENCHMARK(BM_PlayFrameSimulated)->Unit(benchmark::kMicrosecond);

// A simulated play frame early in a run and far up it: the carpets are recycled, so the cost must not
// grow with the climb. A bot that never slips climbs to the landing asked for and plays on; only frames
// of play from that landing on are timed, and should it fall, it climbs back there untimed.
void BM_PlayFrameAtLanding(benchmark::State& state) {
    const int landing = int(state.range(0));
    Game game(engine::GraphicsMode::Null);
    AddAutoplayBot(game.engine().scenes().persistentScene().CreateObject("Bot"), 7).slipOdds = 0;
    auto playingFromLanding = [&] {
        const PlayScene* play = game.engine().FindObjectOfType<PlayScene>();
        return play && play->GetPlayState() == CustomEnum::PlayState::PLAY &&
               play->GetCarpetStep() >= landing;
    };
    for (auto _ : state) {
        for (int i = 0; !playingFromLanding(); ++i) {
            if (i == 400000) return state.SkipWithError("the bot did not climb so far");
            game.engine().RunFrame();
        }
        const auto start = std::chrono::steady_clock::now();
        game.engine().RunFrame();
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
    PlayingGame game(engine::GraphicsMode::Headless, true);
    MeasureSteadyFrames(state, game, [&] { game.engine().RunFrame(); });
    state.counters["vertices"] = double(game.engine().DrawFrame().vertices().size());
}
BENCHMARK(BM_PlayFrameDrawn)->Unit(benchmark::kMicrosecond);

// The drawing steps of a frame on their own: the draw list, then its rasterisation.
void BM_PlayFrameDrawList(benchmark::State& state) {
    PlayingGame game(engine::GraphicsMode::Headless, false);
    MeasureSteadyFrames(state, game, [&] { benchmark::DoNotOptimize(game.engine().DrawFrame()); });
}
BENCHMARK(BM_PlayFrameDrawList)->Unit(benchmark::kMicrosecond);

void BM_PlayFrameRasterization(benchmark::State& state) {
    PlayingGame game(engine::GraphicsMode::Headless, false);
    const engine::DrawList& list = game.engine().DrawFrame();
    const engine::Color background = game.engine().mainCamera()->backgroundColor;
    MeasureSteadyFrames(state, game, [&] { game.engine().graphics().Render(list, background); });
    state.counters["batches"] = double(list.batches().size());
}
BENCHMARK(BM_PlayFrameRasterization)->Unit(benchmark::kMicrosecond);

// From nothing to the first frame: the engine, the sprites, the boot scene and one frame. No picture is
// drawn for the first frame: with a display they are being drawn on worker threads meanwhile.
void BM_StartUpToFirstFrame(benchmark::State& state) {
    const auto mode = engine::GraphicsMode(state.range(0));
    state.SetLabel(mode == engine::GraphicsMode::Null ? "no display" : "software renderer");
    for (auto _ : state) {
        auto game = std::make_unique<Game>(mode);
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
        auto game = std::make_unique<Game>(engine::GraphicsMode::Headless);
        game->engine().assets().FinishRequested();
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUpUntilPlayPicturesDrawn)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
