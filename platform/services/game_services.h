#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/game_services_records.h"
#include "platform/services/service_context.h"
#include "platform/services/service_view.h"

namespace engine {

/// Settings of a run (tests, command line), not of the game.
struct GameServicesOptions {
    bool signInSucceeds = true;
};

/// What a game sets the client up with; every field has the value a game gets without asking.
struct GameServicesConfiguration {
    std::string localPlayerName = "Local player";
};

enum class LeaderboardStart { TopScores, PlayerCentered };
enum class LeaderboardCollection { Public, Social };
enum class LeaderboardTimeSpan { Daily, Weekly, AllTime };

struct LeaderboardScore {
    int64_t value = 0;
    std::string formattedValue;  // plain decimal digits
    int rank = 1;
    std::string playerName;
};

/// The answer to LoadScores: the scores asked for, best first. `valid` is false when the client
/// could not answer (no player signed in, a time span this client does not keep).
struct LeaderboardScoreData {
    std::string leaderboardId;
    bool valid = false;
    std::vector<LeaderboardScore> scores;
};

/// A local game-services client: one local player who signs in, leaderboards and achievements kept
/// in "leaderboard.json" and "achievements.json" under the data folder, and full-screen leaderboard
/// and achievements screens. Like a phone SDK, every operation answers through its callback on a
/// later frame (on the main thread, at the start of the frame). Scores and achievements of a player
/// who is not signed in are refused. The files are saved in the background (GameServicesRecords).
class GameServices {
public:
    static constexpr int kScreenSortingOrder = 20000;
    static constexpr size_t kRecentScores = GameServicesRecords::kRecentScores;

    explicit GameServices(const ServiceContext& context, GameServicesOptions options = {});
    GameServices(const GameServices&) = delete;
    GameServices& operator=(const GameServices&) = delete;

    /// Applies to sign-ins started from now on.
    void SetOptions(const GameServicesOptions& options) { m_options = options; }
    /// Sets the client up; sign-in fails until this has been called.
    void Initialize(const GameServicesConfiguration& configuration);
    /// Logs every operation to the engine's log.
    void SetDebugLogging(bool on) { m_debugLogging = on; }

    bool isAuthenticated() const { return m_authenticated; }
    /// Signs the local player in; `onDone` gets the success on a later frame.
    void Authenticate(std::function<void(bool)> onDone);
    void SignOut();

    /// The client's own full-screen views; nothing while no player is signed in.
    void ShowLeaderboardUI();
    void ShowAchievementsUI();
    bool isShowingUI() const { return m_screen.isOpen(); }

    /// Sets an achievement's progress in per cent (it never goes down); 100 unlocks it.
    void ReportProgress(const std::string& achievementId, double percent, std::function<void(bool)> onDone);
    /// Adds `steps` (at least 1) to an achievement's step count.
    void IncrementAchievement(const std::string& achievementId, int steps, std::function<void(bool)> onDone);
    /// Keeps `score` as the board's best when it beats it, and among the board's recent scores.
    void ReportScore(int64_t score, const std::string& leaderboardId, std::function<void(bool)> onDone);
    /// The board's scores from the top or around the player, at most `rowCount` rows. This client keeps
    /// one player's all-time scores: both collections and both starts give the player's best, and the
    /// daily and weekly spans are not kept (the answer is not valid).
    void LoadScores(const std::string& leaderboardId, LeaderboardStart start, int rowCount,
                    LeaderboardCollection collection, LeaderboardTimeSpan timeSpan,
                    std::function<void(const LeaderboardScoreData&)> onDone);

    std::optional<int64_t> bestScore(const std::string& leaderboardId) const;
    std::optional<AchievementProgress> achievement(const std::string& achievementId) const;
    std::vector<int64_t> recentScores(const std::string& leaderboardId) const;
    int scoresReported() const { return m_scoresReported; }
    const std::filesystem::path& leaderboardFile() const { return m_records.boardsFile(); }
    const std::filesystem::path& achievementsFile() const { return m_records.achievementsFile(); }

    /// How the two files were found at start-up; an Unreadable one is left alone and never written (each
    /// save counting as failed), while its scores or achievements still count for this launch.
    SavedFileState leaderboardFileState() const { return m_records.boardsState(); }
    SavedFileState achievementsFileState() const { return m_records.achievementsState(); }
    /// Writes of either file that failed or were refused; safe to read at any time, settled after Flush.
    int saveFailures() const { return m_records.saveFailures(); }
    /// Why saves of either file fail or are refused; None while all have reached their files.
    SaveFailure saveFailure() const { return m_records.saveFailure(); }
    /// Waits until both files hold what was reported so far. True unless a write failed or is refused.
    bool Flush() { return m_records.Flush(); }

    /// Once a frame: the answers queued on earlier frames run.
    void BeginFrame();

private:
    void Later(std::function<void()> completion);
    void Trace(const std::string& message) const;
    void OpenScreen(const std::string& name, const std::string& title, const std::string& body);

    ServiceContext m_context;
    GameServicesOptions m_options;
    GameServicesConfiguration m_configuration;
    bool m_initialized = false;
    bool m_debugLogging = false;
    bool m_authenticated = false;
    int m_scoresReported = 0;
    GameServicesRecords m_records;
    std::vector<std::function<void()>> m_pending;
    std::vector<std::function<void()>> m_running;
    ServiceView m_screen;
};

}  // namespace engine
