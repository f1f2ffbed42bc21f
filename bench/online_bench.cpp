// The worst frame while the more-games screen loads its list and ten pictures from a content server on
// loopback (the dev server's sample pictures), the worst frame while the badge and the banner popup read
// feeds of 9,000 entries, and the heap allocations of steady play frames once the promotions have been
// shown. The goals: under 16.7 ms (the game's work; rasterising is measured by the frame benchmark), and
// none.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "base/config.h"
#include "base/services/net_manager.h"
#include "base/services/our_games_badge.h"
#include "bench/allocation_counter.h"
#include "platform/net/web_client.h"
#include "platform/render/display.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/engine_options.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"
#include "play/play_scene.h"
#include "scenes/game_setup.h"
#include "scenes/scene_names.h"
#include "screens/banner/game_banner_popup.h"
#include "screens/more_games/our_games_ui.h"
#include "screens/result/game_over_ui.h"
#include "support/promotion_server.h"
#include "support/test_app.h"
#include "widgets/scroll_view.h"

namespace {

using test_support::PromotionServer;
using test_support::TestApp;

constexpr int kListedPictures = 10;
const char* const kSamplePictures[] = {"star_fisher.png", "genie_rush.png", "lantern_drift.png",
                                       "pebble_pop.png"};

/// Feeds just under the 1 MiB cap: 9,000 entries, none of them active, so nothing is shown from them.
std::string LargeFeed() {
    std::string feed = R"({"isActive":true,"games":[)";
    for (int i = 0; i < 9000; ++i)
        feed += std::string(i ? "," : "") + R"({"name":"Game )" + std::to_string(i) +
                R"(","isActive":false,"imagePath":"gamebanner/g)" + std::to_string(i) + R"(.jpg"})";
    return feed + "]}";
}

/// Has the server answer with a list feed that names ten pictures of its own (and a last entry, never
/// listed), each one of the sample pictures under its own name, and with no banner. With `largeFeeds`,
/// the list and the popup's feed are LargeFeed's instead.
void ServeBenchFeeds(PromotionServer& server, bool largeFeeds = false) {
    std::string list = R"({"games":[)";
    for (int i = 0; i <= kListedPictures; ++i) {
        const std::string picture = "ourgames/picture" + std::to_string(i) + ".png";
        list += std::string(i ? "," : "") + R"({"name":"Game )" + std::to_string(i) +
                R"(","description":"A game of ours","aosBundleID":"bench.)" + std::to_string(i) +
                R"(","imagePath":")" + server.base() + picture + R"("})";
        server.AnswerSample(picture, std::string("ourgames/") + kSamplePictures[i % 4]);
    }
    const std::string noBanner = R"({"isActive":false})";
    server.AnswerText("ourgames.json", largeFeeds ? LargeFeed() : list + "]}");
    server.AnswerText("GameBanner.json", largeFeeds ? LargeFeed() : noBanner);
    server.AnswerText("ourgames_banner.json", noBanner);
}

/// The game at its home screen, against the server, once the start-up requests have answered and
/// settled. Frames build their draw lists and upload the pictures as textures; rasterising them is the
/// renderer's cost, measured by the frame benchmark.
std::unique_ptr<TestApp> GameAtHome(const PromotionServer& server) {
    auto game = std::make_unique<TestApp>(engine::GraphicsMode::Headless, 7, std::filesystem::path{},
                                          engine::WebClientOptions{}, server.settings());
    game->engine().SetRasterize(false);
    game->ReachHome();
    for (int i = 0; i < 180; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        game->Step();
    }
    return game;
}

OurGamesUI& OurGames(TestApp& game) {
    return *game.play()->m_gameOverUI->m_ourGameUI;
}

double FrameMs(engine::Engine& e) {
    const auto start = std::chrono::steady_clock::now();
    e.RunFrame();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void BM_MoreGamesLoadingWorstFrame(benchmark::State& state) {
    PromotionServer server;
    ServeBenchFeeds(server);
    double worst = 0, total = 0;
    int frames = 0, listed = 0;
    for (auto _ : state) {
        auto game = GameAtHome(server);
        OurGamesUI& ourGames = OurGames(*game);
        ourGames.ShowOurGamesUI();
        // Frames come at their own pace, as in a window: about one every 16.7 ms of wall time.
        for (int i = 0; i < 1200 && !ourGames.m_ourGamesObj->activeSelf(); ++i) {
            const double ms = FrameMs(game->engine());
            worst = std::max(worst, ms);
            total += ms;
            ++frames;
            std::this_thread::sleep_for(std::chrono::microseconds(std::max(0, int((16.7 - ms) * 1000))));
        }
        listed = ourGames.m_gameScrollView->GetChildCount();
    }
    state.counters["worst_frame_ms"] = worst;
    state.counters["mean_frame_ms"] = frames ? total / frames : 0;
    state.counters["frames"] = frames;
    state.counters["listed"] = listed;
}
BENCHMARK(BM_MoreGamesLoadingWorstFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

// A steady frame of the more-games screen with its list and pictures shown, simulated, drawn and
// rasterised as in a window: the pictures at their places, the list still.
void BM_MoreGamesFrameDrawn(benchmark::State& state) {
    PromotionServer server;
    ServeBenchFeeds(server);
    auto game = GameAtHome(server);
    OurGamesUI& ourGames = OurGames(*game);
    ourGames.ShowOurGamesUI();
    for (int i = 0; i < 1200 && !ourGames.m_ourGamesObj->activeSelf(); ++i) {
        game->Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (!ourGames.m_ourGamesObj->activeSelf()) return state.SkipWithError("the list did not open");
    game->engine().SetRasterize(true);
    for (int i = 0; i < 120; ++i) game->Step();  // every picture in, every motion over
    for (auto _ : state) game->engine().RunFrame();
    state.counters["listed"] = ourGames.m_gameScrollView->GetChildCount();
}
BENCHMARK(BM_MoreGamesFrameDrawn)->Unit(benchmark::kMicrosecond);

void BM_LargeFeedsWorstFrame(benchmark::State& state) {
    PromotionServer server;
    ServeBenchFeeds(server, true);
    double worst = 0;
    for (auto _ : state) {
        auto game = GameAtHome(server);
        OurGamesBadge::CheckOurGamesState();
        game->play()->m_gameBannerPopup->ShowGameBannerPopup();
        for (int i = 0; i < 1200 && NetManager::Instance().waitingCount() > 0; ++i) {
            const double ms = FrameMs(game->engine());
            worst = std::max(worst, ms);
            std::this_thread::sleep_for(std::chrono::microseconds(std::max(0, int((16.7 - ms) * 1000))));
        }
    }
    state.counters["worst_frame_ms"] = worst;
}
BENCHMARK(BM_LargeFeedsWorstFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PlayFramesAfterThePromotions(benchmark::State& state) {
    PromotionServer server;
    ServeBenchFeeds(server);
    auto game = GameAtHome(server);
    OurGamesUI& ourGames = OurGames(*game);
    ourGames.ShowOurGamesUI();
    for (int i = 0; i < 1200 && !ourGames.m_ourGamesObj->activeSelf(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        game->Step();
    }
    ourGames.OnTouchButton("CLOSE");
    game->Step(60);
    game->play()->SetPlayState(CustomEnum::PlayState::READY);
    game->Step(240);  // playing, pools and caches settled
    long allocations = 0;
    for (auto _ : state) {
        const long before = bench::AllocationCount();
        game->Step();
        allocations += bench::AllocationCount() - before;
    }
    state.counters["allocs_per_frame"] = benchmark::Counter(double(allocations) / double(state.iterations()));
    state.counters["playing"] = game->play()->GetPlayState() == CustomEnum::PlayState::PLAY;
}
BENCHMARK(BM_PlayFramesAfterThePromotions)->Unit(benchmark::kMicrosecond)->Iterations(600);

}  // namespace
