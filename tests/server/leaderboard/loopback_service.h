#pragma once
#include <atomic>
#include <memory>
#include <string>

#include "server/leaderboard/fake_judge.h"
#include "server/leaderboard/leaderboard_server.h"
#include "server/leaderboard/sqlite_store.h"
#include "support/temp_folder.h"

namespace leaderboard {

/// The service on a loopback port, its database in a folder of its own, its replays judged by FakeJudge.
/// Counts the installs it registered.
class LoopbackService {
public:
    LoopbackService() {
        m_server.Bind(0);
        m_server.Start();
    }
    std::string Address() const { return m_server.BaseAddress(); }
    ScoreStore& store() { return *m_store; }
    FakeJudge judge;
    std::atomic<int> registrations{0};

private:
    test_support::TempFolder m_folder;
    std::unique_ptr<ScoreStore> m_store = OpenSqliteStore(m_folder / "board.db");
    LeaderboardApi m_api{*m_store, judge};
    LeaderboardServer m_server{m_api, {}, {}, [this](const std::string& line) {
                                   if (line.starts_with("POST /v1/players 201")) ++registrations;
                               }};
};

}  // namespace leaderboard
