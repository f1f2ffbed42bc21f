#pragma once
#include <array>
#include <string>

#include "platform/scene/component.h"

namespace engine {
class GameObject;
class UIText;
}  // namespace engine
class LeaderboardUI;
class OurGamesUI;
class ShareUI;

/// The result screen that closes every run: title, score, best score and leaderboard standing, the
/// game-over music with a jingle, and buttons to share, see the leaderboard, restart or see our games.
class GameOverUI : public engine::Component {
public:
    // Set in the scene.
    /// 0 the game-over title, 1 the new-best title.
    std::array<engine::GameObject*, 2> m_titleObj{};
    engine::UIText* m_BestText = nullptr;
    engine::UIText* m_scoreText = nullptr;
    engine::UIText* m_rankPerText = nullptr;
    /// Shown as the last step of opening the screen.
    engine::GameObject* m_gameOverObj = nullptr;
    OurGamesUI* m_ourGameUI = nullptr;
    ShareUI* m_shareUI = nullptr;
    LeaderboardUI* m_leaderboardUI = nullptr;

    /// Fills and opens the screen; `isBest` tells that `score` has just been stored as the best.
    void ShowGameOverUI(const std::string& score, bool isBest);
    void OnTouchButton(const std::string& name);

protected:
    void Start() override;
};
