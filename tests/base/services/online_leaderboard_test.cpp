// The game's client of the leaderboard service, against the real service on loopback (its replays judged
// by a stand-in: the replayer has tests of its own).
#include "base/services/online_leaderboard.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "base/game_context.h"
#include "base/services/social_manager.h"
#include "platform/net/web_client.h"
#include "platform/storage/settings_store.h"
#include "server/leaderboard/loopback_service.h"
#include "support/temp_folder.h"
#include "support/test_engine.h"

namespace {

using leaderboard::LoopbackService;
using test_support::TempFolder;
using test_support::TestEngine;

constexpr const char* kBoard = "CgkIpelloLBrank001";

/// One launch of the game's services on a data folder, talking to the service at `address`.
class Install {
public:
    Install(const std::filesystem::path& data, const std::string& address)
        : m_engine(engine::GraphicsMode::Null, 1, data) {
        GameSettings settings;
        settings.leaderboardServer = address;
        GameContext::Create(*m_engine, std::move(settings));
        m_engine.EmptyScene();
        SocialManager::Instance().Init();
    }
    /// Steps frames (a second of game time is when the request runner looks at a request again) until the
    /// predicate holds, letting each answer in on the way; false after a minute of game time.
    template <class Pred>
    bool RunUntil(Pred pred) {
        for (int frame = 0; frame < 3600 && !pred(); ++frame) {
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(50);
            while (m_engine->net().pendingCount() > 0 && std::chrono::steady_clock::now() < deadline) {
                m_engine->net().Pump();
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
            m_engine.Step();
        }
        return pred();
    }
    /// Until no request is in flight or waited for, from the next frame on (what a frame starts shows then).
    bool Settle() {
        m_engine.Step();
        return RunUntil([&] {
            return m_engine->net().pendingCount() == 0 && NetManager::Instance().waitingCount() == 0;
        });
    }
    OnlineLeaderboard& online() { return OnlineLeaderboard::Instance(); }
    void Report(int score, const std::string& replay) {
        SocialManager::Instance().ReportScore(score, kBoard, replay);
    }
    engine::Engine& engine() { return *m_engine; }

private:
    TestEngine m_engine;
};

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(OnlineLeaderboard, AnInstallRegistersOnceAndKeepsItsSecretEncrypted) {
    LoopbackService service;
    TempFolder data;
    std::string player;
    for (int launch = 0; launch < 2; ++launch) {
        SCOPED_TRACE(launch);
        Install install(data.path(), service.Address());
        ASSERT_TRUE(install.RunUntil([&] { return install.online().isSignedIn(); }));
        install.engine().settings().Flush();
    }
    EXPECT_EQ(service.registrations, 1);
    // Nothing in the data folder gives the secret away: the settings store holds it encrypted.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data.path()))
        if (entry.is_regular_file()) {
            EXPECT_EQ(ReadText(entry.path()).find("Leaderboard"), std::string::npos) << entry.path();
        }
}

TEST(OnlineLeaderboard, ARunThatMayRaiseTheBestGoesAsItsReplayAndTheAnswerIsTheStanding) {
    LoopbackService service;
    TempFolder data;
    Install install(data.path(), service.Address());
    ASSERT_TRUE(install.Settle());
    install.Report(40, "true 40");
    ASSERT_TRUE(install.Settle());
    EXPECT_EQ(install.online().standing(), (LeaderboardStanding{1, 40, 40, 1}));
    EXPECT_TRUE(install.online().queue().runs().empty());
    // Below the best it has no chance of raising it: not sent. A run without a replay proves nothing.
    install.Report(30, "true 30");
    install.Report(50, "");
    ASSERT_TRUE(install.Settle());
    EXPECT_EQ(service.judge.judged, 1);
    EXPECT_EQ(SocialManager::Instance().GetTopPercentPrecess(30), "25.0");
}

TEST(OnlineLeaderboard, ARunMadeOfflineWaitsInTheDataFolderAndCountsOnceWhenSent) {
    LoopbackService service;
    TempFolder data;
    {
        // Signed in, then the service cannot be reached: the run waits.
        Install install(data.path(), service.Address());
        ASSERT_TRUE(install.RunUntil([&] { return install.online().isSignedIn(); }));
        install.engine().settings().Flush();
    }
    {
        Install install(data.path(), "http://127.0.0.1:9/");
        ASSERT_TRUE(install.RunUntil([&] { return install.online().isSignedIn(); }));
        install.Report(25, "true 25");
        ASSERT_TRUE(install.Settle());
        EXPECT_EQ(install.online().queue().runs(), (std::deque<ScoreQueue::Run>{{25, "true 25"}}));
    }
    EXPECT_TRUE(std::filesystem::exists(data / ScoreQueue::kFileName));
    for (int launch = 0; launch < 2; ++launch) {
        SCOPED_TRACE(launch);
        Install install(data.path(), service.Address());
        ASSERT_TRUE(install.Settle());
        EXPECT_TRUE(install.online().queue().runs().empty());
    }
    const std::vector<leaderboard::BoardEntry> top = service.store().Top(10);
    ASSERT_EQ(top.size(), 1u);
    EXPECT_EQ(service.store().StandingOf(top[0].player), (leaderboard::Standing{1, 25, 25, 1}));
    EXPECT_EQ(service.judge.judged, 1);
}

TEST(OnlineLeaderboard, ARefusedRunIsDroppedAndARunNotAnsweredIsKept) {
    LoopbackService service;
    TempFolder data;
    Install install(data.path(), service.Address());
    ASSERT_TRUE(install.Settle());
    struct Case {
        std::string replay;
        bool kept;
    };
    // A forged run, one of no replay file, one the service cannot replay now.
    for (const Case& c : {Case{"false", false}, Case{"unreadable", false}, Case{"down", true}}) {
        SCOPED_TRACE(c.replay);
        install.Report(10, c.replay);
        ASSERT_TRUE(install.Settle());
        EXPECT_EQ(install.online().queue().runs().size(), c.kept ? 1u : 0u);
    }
    EXPECT_FALSE(install.online().standing() && install.online().standing()->best);
}

TEST(OnlineLeaderboard, AnInstallTheServiceForgotRegistersAnewAndSendsItsRun) {
    LoopbackService service;
    TempFolder data;
    {
        Install install(data.path(), service.Address());
        ASSERT_TRUE(install.RunUntil([&] { return install.online().isSignedIn(); }));
        install.engine().settings().Flush();
    }
    // The same install against a service with a database of its own that never knew it.
    LoopbackService other;
    Install install(data.path(), other.Address());
    ASSERT_TRUE(install.Settle());
    install.Report(12, "true 12");
    ASSERT_TRUE(install.Settle());
    EXPECT_EQ(other.registrations, 1);
    EXPECT_EQ(install.online().standing(), (LeaderboardStanding{1, 12, 12, 1}));
}

}  // namespace
