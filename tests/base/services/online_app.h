#pragma once
#include <chrono>
#include <cmath>
#include <thread>

#include "base/game_manager.h"
#include "platform/device/device_calendar.h"
#include "platform/native/alert_dialog.h"
#include "platform/net/web_client.h"
#include "platform/render/display.h"
#include "play/play_scene.h"
#include "screens/more_games/our_games_ui.h"
#include "screens/result/game_over_ui.h"
#include "support/promotion_server.h"
#include "support/test_app.h"
#include "widgets/scroll_view.h"

namespace test_support {

/// The whole game against the promotion server on loopback, on a manual game clock. Network answers
/// take real time: Settle() waits for them without moving the game clock on.
class OnlineApp {
public:
    explicit OnlineApp(const std::filesystem::path& dataFolder = {},
                       std::optional<engine::LocalDate> date = {}, const engine::WebClientOptions& net = {})
        : app(engine::GraphicsMode::Null, 1, dataFolder, net, server.settings()) {
        if (date) app.engine().calendar().SetOverride(date);
    }

    /// Waits, in real time only, until no request or picture is in flight. Off while a test holds an
    /// answer back on purpose.
    void Settle() {
        if (!settles) return;
        engine::WebClient& client = app.engine().net();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (client.pendingCount() > 0 && std::chrono::steady_clock::now() < deadline) {
            client.Pump();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }
    /// Steps `seconds` of game time, letting every answer in before each frame.
    void Run(double seconds) {
        const int frames = int(std::lround(seconds * 60));
        for (int i = 0; i < frames; ++i) {
            Settle();
            app.Step();
        }
    }
    /// Steps (settling answers) until the predicate holds, at most `seconds` of game time.
    template <class Pred>
    bool RunUntil(Pred pred, double seconds = 20) {
        for (int i = 0; i < int(seconds * 60); ++i) {
            if (pred()) return true;
            Settle();
            app.Step();
        }
        return pred();
    }
    bool ReachHome() {
        return RunUntil(
            [&] { return app.play() && app.play()->GetPlayState() == CustomEnum::PlayState::HOME; });
    }
    /// The home screen with the start-up and banner requests answered.
    bool ReachQuietHome() {
        if (!ReachHome()) return false;
        Run(3);
        return true;
    }
    /// Holds the answer for `file` back and stops waiting for answers, so a request can time out.
    void HoldBack(const std::string& file) {
        server.Hold(file);
        settles = false;
    }
    OurGamesUI& ourGames() { return *app.play()->m_gameOverUI->m_ourGameUI; }
    int alerts() { return app.engine().alerts().openCount(); }
    GameManager& manager() { return GameManager::Instance(); }

    bool settles = true;
    PromotionServer server;  // first: the game is made with its address
    TestApp app;
};

}  // namespace test_support
