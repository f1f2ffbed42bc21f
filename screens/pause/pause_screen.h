#pragma once

namespace engine {
class GameObject;
}
class PauseUI;

/// The pause screen.
PauseUI& BuildPauseScreen(engine::GameObject& canvas);
