#pragma once

namespace engine {
class Engine;
}

/// Registers the builders of every scene of the game with the engine.
void RegisterScenes(engine::Engine& engine);
