#pragma once

namespace engine {
class Engine;
}

/// Prepares an engine for the game: built-in resources, the sprites of the art catalogue (their
/// pictures drawn off the main thread, see ArtLoad) and the scene builders. The caller then loads the
/// boot scene.
void SetUpGame(engine::Engine& engine);
