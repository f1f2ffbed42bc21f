#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

/// One game of the more-games list, a card as tall as the list's step: the game's picture on the left
/// (our more-games icon until the game's own arrives), its title and description beside it, and the
/// whole card one button.
engine::GameObject& MakeOurGameItem(engine::Scene& scene);
