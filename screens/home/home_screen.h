#pragma once

namespace engine {
class GameObject;
}
class HomePanel;

/// The home screen: the title, START with its blinking hint, and the more-games, sound, settings and tip
/// buttons.
HomePanel& BuildHomeScreen(engine::GameObject& canvas);
