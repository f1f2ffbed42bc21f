#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/services/net_manager.h"
#include "base/services/score_queue.h"
#include "platform/scene/component.h"

/// Where the player stands on the service's board, as it last answered.
struct LeaderboardStanding {
    int64_t players = 0;          ///< players with a score
    int64_t top = 0;              ///< the best score of all
    std::optional<int64_t> best;  ///< the player's own, none before the first
    std::optional<int64_t> rank;
    bool operator==(const LeaderboardStanding&) const = default;
};

/// One row of the board's top.
struct LeaderboardEntry {
    int64_t rank = 0;
    int64_t score = 0;
    bool mine = false;
    bool operator==(const LeaderboardEntry&) const = default;
};

/// The game's client of our leaderboard service, for a launch that names one (`--leaderboard-server`, or
/// the build's setting): signs the install in (registering it once for an anonymous player id and a
/// secret, kept in the encrypted settings store), sends the runs that may raise the player's best as their
/// replays (queued in the data folder until the service takes them, each sent until answered, so a run is
/// counted once however often it goes), and reads the board. Every request goes through the request
/// runner, answered on its worker; nothing waits in a frame.
class OnlineLeaderboard : public engine::Component {
public:
    /// The rows of the board's top that are read.
    static constexpr int kTopRows = 10;

    ~OnlineLeaderboard() override;
    static OnlineLeaderboard& Instance();
    /// Whether this launch has a leaderboard service.
    static bool IsConfigured();

    bool isSignedIn() const { return !m_player.empty(); }
    /// Signs in: at once (`done` is called on a later frame) when the install has its credentials, else
    /// registers it first. Waiting runs are sent once signed in.
    void SignIn(std::function<void(bool)> done);
    /// A run that ended with `score`, proved by its replay: queued when it may raise the player's best
    /// (none known yet, or below it), then sent.
    void Report(int32_t score, std::string replay);
    /// How a read of the board ended: read, answered with a failure, or not answered in time (which the
    /// request runner has told a player who asked for it).
    enum class BoardRead { Read, Failed, NoAnswer };
    /// Reads the board's top and the player's standing. Waiting runs are sent too, as the service may
    /// answer again.
    void LoadBoard(std::function<void(BoardRead)> done, NetManager::Requester requester);

    /// The service's last answer about the player; none before one came.
    const std::optional<LeaderboardStanding>& standing() const { return m_standing; }
    /// The board's top as last read, best first.
    const std::vector<LeaderboardEntry>& topScores() const { return m_top; }
    /// The runs waiting; read from the data folder on first use.
    ScoreQueue& queue();

private:
    std::string Url(std::string_view path) const;
    std::vector<std::pair<std::string, std::string>> AuthorizationFields() const;
    void Register();
    void Registered(const engine::WebRequest& request);
    void ForgetCredentials();
    void SendNext();
    void Submitted(const engine::WebRequest& request);
    void FinishSignIn(bool success);

    std::string m_player;
    std::string m_secret;
    bool m_credentialsRead = false;
    bool m_registering = false;
    bool m_registeredAgain = false;  // the service forgot the install once this launch already
    std::vector<std::function<void(bool)>> m_signInWaiting;
    bool m_sending = false;
    std::unique_ptr<ScoreQueue> m_queue;
    std::optional<LeaderboardStanding> m_standing;
    std::vector<LeaderboardEntry> m_top;
};
