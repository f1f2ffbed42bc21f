#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace engine {
class GameServices;
}

/// The game-services wrapper: signs the player in at start-up, reports every final score to the
/// leaderboard, opens leaderboards for a signed-in player, reads the board for the game's own screen and
/// turns the board's all-time best into the result screen's top percentage. Score and achievement operations do nothing while nobody is signed in.
/// A launch with a leaderboard service (OnlineLeaderboard) keeps its scores there: the sign-in, the
/// reports with their replays, the board the screen opens on and the best of the top percentage are the
/// service's, and a run made while it cannot be reached waits to be sent; achievements stay with the
/// local client.
class SocialManager : public engine::Component {
public:
    ~SocialManager() override;
    static SocialManager& Instance();

    /// Sets the client up and attempts a sign-in whose result is not used.
    void Init();
    /// True when a player is signed in (and `callback` is not called); otherwise starts a sign-in that
    /// calls `callback` with its success later, and returns false.
    bool Login(std::function<void(bool)> callback);
    void Logout();
    /// Runs `open`, which shows a leaderboard, once a player is signed in: at once, or when the sign-in
    /// it starts succeeds. A player whose sign-in fails is told that the leaderboard is unavailable.
    void OpenLeaderboard(const std::function<void()>& open);
    /// The client's own leaderboard view, opened as OpenLeaderboard does.
    void ShowLeaderboardUI();
    /// The client's achievements view, after a sign-in as for the leaderboard.
    void ShowAchievementUI();
    void UnlockAchievement(const std::string& achievementID, bool isUnlock);
    /// `maxStep` is the achievement's total, which the client knows on its own.
    void IncrementAchievement(const std::string& achievementID, int step, int maxStep);
    /// `replay` proves the score to a leaderboard service; the local client has no use for it.
    void ReportScore(int score, const std::string& boardID, std::string replay = {});
    /// Resets the best to 0 and, signed in, loads the board's all-time best into it (with a service: its
    /// board, signing in again first where the last sign-in failed).
    void InitTopPercent(const std::string& boardID);
    /// How far `score` lies below the best, in per cent ("25.0", "0.05"); nothing while not signed in. With
    /// a service, the best is the one it last answered, which the run's own submission brings.
    std::optional<std::string> GetTopPercentPrecess(int score) const;

    int topScore() const { return m_topScore; }
    /// The board's best score, none before its first; and its most recent scores, newest first.
    std::optional<int64_t> bestScore(const std::string& boardID) const;
    std::vector<int64_t> recentScores(const std::string& boardID) const;

private:
    engine::GameServices& Client() const;
    void OpenOnlineLeaderboard(const std::function<void()>& open);

    int m_topScore = 0;
};
