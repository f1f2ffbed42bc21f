#pragma once
#include <cstddef>

namespace engine {
class GameObject;
}
class LeaderboardUI;

/// The leaderboard with a row for each of the `recentRows` recent runs the board keeps.
LeaderboardUI& BuildLeaderboardScreen(engine::GameObject& canvas, size_t recentRows);
