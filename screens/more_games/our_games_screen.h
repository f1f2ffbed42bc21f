#pragma once

namespace engine {
class GameObject;
}
class OurGamesUI;

/// The more-games screen: the list of our games and the bottom banner.
OurGamesUI& BuildOurGamesScreen(engine::GameObject& canvas);
