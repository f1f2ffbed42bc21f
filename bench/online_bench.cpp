// The worst frame while the more-games screen loads its list and ten pictures from a content server on
// loopback (the dev server's sample pictures), the worst frame while the badge and the banner popup read
// feeds of 9,000 entries, and the heap allocations of steady play frames once the promotions have been
// shown. The goals: under 16.7 ms (the game's work; rasterising is measured by the frame benchmark), and
// none.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>

#include "allocation_counter.h"
#include "app/game_setup.h"
#include "base/config.h"
#include "base/services/net_manager.h"
#include "base/services/our_games_badge.h"
#include "platform/net/web_client.h"
#include "platform/runtime/engine.h"
#include "play/play_scene.h"
#include "scenes/scene_names.h"
#include "screens/banner/game_banner_popup.h"
#include "screens/more_games/our_games_ui.h"
#include "screens/result/game_over_ui.h"
#include "widgets/scroll_view.h"

namespace {

constexpr int kListedPictures = 10;
const char* const kSamplePictures[] = {"star_fisher.png", "genie_rush.png", "lantern_drift.png",
                                       "pebble_pop.png"};

std::string ReadSample(const std::string& path) {
    std::ifstream in(std::filesystem::path(PELLO_SOURCE_DIR) / "content/cdn/html5-common" / path,
                     std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

/// Feeds just under the 1 MiB cap: 9,000 entries, none of them active, so nothing is shown from them.
std::string LargeFeed() {
    std::string feed = R"({"isActive":true,"games":[)";
    for (int i = 0; i < 9000; ++i)
        feed += std::string(i ? "," : "") + R"({"name":"Game )" + std::to_string(i) +
                R"(","isActive":false,"imagePath":"gamebanner/g)" + std::to_string(i) + R"(.jpg"})";
    return feed + "]}";
}

/// A content server on loopback whose list feed names ten pictures of its own (and a last entry, never
/// listed), each one of the sample pictures under its own name. With `largeFeeds`, the list and the
/// popup's feed are LargeFeed's instead.
class BenchServer {
public:
    explicit BenchServer(bool largeFeeds = false) {
        if (largeFeeds) {
            m_server.Get(R"(/cdn/html5-common/(ourgames|GameBanner)\.json)",
                         [](const httplib::Request&, httplib::Response& res) {
                             res.set_content(LargeFeed(), "application/json");
                         });
        }
        m_server.Get(R"(/cdn/html5-common/ourgames\.json)", [this](const httplib::Request&,
                                                                   httplib::Response& res) {
            std::string feed = R"({"games":[)";
            for (int i = 0; i <= kListedPictures; ++i)
                feed += std::string(i ? "," : "") + R"({"name":"Game )" + std::to_string(i) +
                        R"(","description":"A game of ours","aosBundleID":"bench.)" + std::to_string(i) +
                        R"(","imagePath":")" + base() + "ourgames/picture" + std::to_string(i) + R"(.png"})";
            res.set_content(feed + "]}", "application/json");
        });
        m_server.Get(R"(/cdn/html5-common/ourgames/picture(\d+)\.png)", [](const httplib::Request& req,
                                                                           httplib::Response& res) {
            const int i = std::stoi(req.matches[1]);
            res.set_content(ReadSample(std::string("ourgames/") + kSamplePictures[i % 4]), "image/png");
        });
        m_server.Get(R"(/cdn/html5-common/(.+\.json))", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(R"({"isActive":false})", "application/json");  // no banners: the list alone
        });
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        while (!m_server.is_running()) std::this_thread::yield();
    }
    ~BenchServer() {
        m_server.stop();
        m_thread.join();
    }
    std::string base() const { return "http://127.0.0.1:" + std::to_string(m_port) + "/cdn/html5-common/"; }

private:
    httplib::Server m_server;
    std::thread m_thread;
    int m_port = 0;
};

/// The game at its home screen, against the bench server. Frames build their draw lists and upload the
/// pictures as textures; rasterising them is the renderer's cost, measured by the frame benchmark.
class Game {
public:
    explicit Game(const std::string& server) {
        Config::UseServerAddress(server);
        m_folder = std::filesystem::temp_directory_path() / "pello-online-bench";
        std::filesystem::remove_all(m_folder);
        engine::EngineOptions options;
        options.graphics = engine::GraphicsMode::Headless;
        options.fixedDeltaTime = 1.0 / 60.0;
        options.seed = 7;
        options.dataFolder = m_folder;
        m_engine = std::make_unique<engine::Engine>(options);
        std::string error;
        m_engine->Open(error);
        m_engine->SetRasterize(false);
        SetUpGame(*m_engine);
        m_engine->LoadSceneNow(scene_names::kBoot);
        for (int i = 0; i < 2000 && !AtHome(); ++i) m_engine->RunFrame();
        // The start-up requests answer and settle before anything is measured.
        for (int i = 0; i < 180; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            m_engine->RunFrame();
        }
    }
    ~Game() {
        m_engine.reset();
        std::filesystem::remove_all(m_folder);
        Config::UseServerAddress(build_settings::SERVER_ADDRESS);
    }
    engine::Engine& engine() { return *m_engine; }
    PlayScene& play() { return *m_engine->FindObjectOfType<PlayScene>(); }
    bool AtHome() {
        PlayScene* p = m_engine->FindObjectOfType<PlayScene>();
        return p && p->GetPlayState() == CustomEnum::PlayState::HOME;
    }
    OurGamesUI& ourGames() { return *play().m_gameOverUI->m_ourGameUI; }

private:
    std::filesystem::path m_folder;
    std::unique_ptr<engine::Engine> m_engine;
};

double FrameMs(engine::Engine& e) {
    const auto start = std::chrono::steady_clock::now();
    e.RunFrame();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void BM_MoreGamesLoadingWorstFrame(benchmark::State& state) {
    BenchServer server;
    double worst = 0, total = 0;
    int frames = 0, listed = 0;
    for (auto _ : state) {
        Game game(server.base());
        game.ourGames().ShowOurGamesUI();
        // Frames come at their own pace, as in a window: about one every 16.7 ms of wall time.
        for (int i = 0; i < 1200 && !game.ourGames().m_ourGamesObj->activeSelf(); ++i) {
            const double ms = FrameMs(game.engine());
            worst = std::max(worst, ms);
            total += ms;
            ++frames;
            std::this_thread::sleep_for(std::chrono::microseconds(std::max(0, int((16.7 - ms) * 1000))));
        }
        listed = game.ourGames().m_gameScrollView->GetChildCount();
    }
    state.counters["worst_frame_ms"] = worst;
    state.counters["mean_frame_ms"] = frames ? total / frames : 0;
    state.counters["frames"] = frames;
    state.counters["listed"] = listed;
}
BENCHMARK(BM_MoreGamesLoadingWorstFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LargeFeedsWorstFrame(benchmark::State& state) {
    BenchServer server(true);
    double worst = 0;
    for (auto _ : state) {
        Game game(server.base());
        OurGamesBadge::CheckOurGamesState();
        game.play().m_gameBannerPopup->ShowGameBannerPopup();
        for (int i = 0; i < 1200 && NetManager::Instance().waitingCount() > 0; ++i) {
            const double ms = FrameMs(game.engine());
            worst = std::max(worst, ms);
            std::this_thread::sleep_for(std::chrono::microseconds(std::max(0, int((16.7 - ms) * 1000))));
        }
    }
    state.counters["worst_frame_ms"] = worst;
}
BENCHMARK(BM_LargeFeedsWorstFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PlayFramesAfterThePromotions(benchmark::State& state) {
    BenchServer server;
    Game game(server.base());
    game.ourGames().ShowOurGamesUI();
    for (int i = 0; i < 1200 && !game.ourGames().m_ourGamesObj->activeSelf(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        game.engine().RunFrame();
    }
    game.ourGames().OnTouchButton("CLOSE");
    for (int i = 0; i < 60; ++i) game.engine().RunFrame();
    game.play().SetPlayState(CustomEnum::PlayState::READY);
    for (int i = 0; i < 240; ++i) game.engine().RunFrame();  // playing, pools and caches settled
    long allocations = 0;
    for (auto _ : state) {
        const long before = bench::AllocationCount();
        game.engine().RunFrame();
        allocations += bench::AllocationCount() - before;
    }
    state.counters["allocs_per_frame"] = benchmark::Counter(double(allocations) / double(state.iterations()));
    state.counters["playing"] = game.play().GetPlayState() == CustomEnum::PlayState::PLAY;
}
BENCHMARK(BM_PlayFramesAfterThePromotions)->Unit(benchmark::kMicrosecond)->Iterations(600);

}  // namespace
