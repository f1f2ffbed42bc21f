#pragma once

namespace engine {
class GameObject;
}
class GameOverUI;

/// The result screen that closes every run.
GameOverUI& BuildResultScreen(engine::GameObject& canvas);
