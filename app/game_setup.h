#pragma once
#include <span>
#include <vector>

#include "platform/core/image.h"

namespace engine {
class Engine;
}

/// Every picture of the catalogue, drawn in catalogue order.
std::vector<engine::Image> DrawAllArt();
/// Prepares an engine for the game: built-in resources, the pictures (drawn by DrawAllArt) and
/// the scene builders. The caller then loads the boot scene.
void SetUpGame(engine::Engine& engine, std::span<const engine::Image> art);
