#pragma once

namespace engine {
class GameObject;
}
class SettingsUI;

/// The settings screen with the credits it opens, over whatever opened it; full screen is offered where
/// the display can fill the screen.
SettingsUI& BuildSettingsScreen(engine::GameObject& canvas);
