#pragma once
#include <optional>
#include <string>

#include "platform/scene/component.h"

/// The game-services client: sign-in, leaderboard and achievements.
class SocialManager : public engine::Component {
public:
    static SocialManager& Instance();
    void Init();
    void ReportScore(int score, const std::string& boardID);
    void InitTopPercent(const std::string& boardID);
    void ShowLeaderboardUI();
    /// The top percentage of `score` as text, or nothing while no player is signed in.
    std::optional<std::string> GetTopPercentPrecess(int score);
};
