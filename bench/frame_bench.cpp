// Cost of one play frame: the simulation with its draw list, and the software rasterisation of
// that draw list at the reference resolution, measured separately. Also counts the heap
// allocations of a steady play frame (the goal is none).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>

#include "app/game_setup.h"
#include "gameplay/play_scene.h"
#include "platform/runtime/engine.h"
#include "scenes/scene_names.h"

namespace {
std::atomic<long> g_allocations{0};
}  // namespace

void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

/// The game at a steady moment of play: Pello riding his first carpet, the HUD showing.
class PlayingGame {
public:
    explicit PlayingGame(engine::GraphicsMode mode) {
        m_folder = std::filesystem::temp_directory_path() / "pello-bench";
        engine::EngineOptions options;
        options.graphics = mode;
        options.fixedDeltaTime = 1.0 / 60.0;
        options.seed = 7;
        options.dataFolder = m_folder;
        m_engine = std::make_unique<engine::Engine>(options);
        std::string error;
        m_engine->Open(error);
        m_engine->SetRasterize(false);
        SetUpGame(*m_engine);
        m_engine->LoadSceneNow(scene_names::kBoot);
        for (int i = 0; i < 2000 && !Playing(); ++i) {
            PlayScene* play = m_engine->FindObjectOfType<PlayScene>();
            if (play && play->GetPlayState() == CustomEnum::PlayState::HOME)
                play->SetPlayState(CustomEnum::PlayState::READY);
            m_engine->RunFrame();
        }
        for (int i = 0; i < 120; ++i) m_engine->RunFrame();  // let pools and caches settle
    }
    ~PlayingGame() {
        m_engine.reset();
        std::filesystem::remove_all(m_folder);
    }
    engine::Engine& engine() { return *m_engine; }
    bool Playing() {
        PlayScene* play = m_engine->FindObjectOfType<PlayScene>();
        return play && play->GetPlayState() == CustomEnum::PlayState::PLAY;
    }

private:
    std::filesystem::path m_folder;
    std::unique_ptr<engine::Engine> m_engine;
};

void BM_PlayFrameSimulation(benchmark::State& state) {
    PlayingGame game(engine::GraphicsMode::Null);
    long allocations = 0;
    for (auto _ : state) {
        long before = g_allocations.load();
        game.engine().RunFrame();
        allocations += g_allocations.load() - before;
    }
    state.counters["allocs_per_frame"] = benchmark::Counter(double(allocations) / double(state.iterations()));
    state.counters["playing"] = game.Playing() ? 1 : 0;
}
BENCHMARK(BM_PlayFrameSimulation)->Unit(benchmark::kMicrosecond);

void BM_PlayFrameRasterization(benchmark::State& state) {
    PlayingGame game(engine::GraphicsMode::Headless);
    game.engine().RunFrame();
    for (auto _ : state) game.engine().RasterizeFrame();
    state.counters["vertices"] = double(game.engine().drawList().vertices().size());
}
BENCHMARK(BM_PlayFrameRasterization)->Unit(benchmark::kMicrosecond);

}  // namespace
