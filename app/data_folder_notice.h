#pragma once
#include <filesystem>
#include <string>

namespace engine {
class Engine;
class Resources;
}  // namespace engine

/// The notice that another copy of the game holds the data folder, in the player's language.
std::string DataFolderInUseText(const engine::Resources& resources, const std::filesystem::path& folder);

/// Tells why this launch ends before it starts: one line on standard error and, where the launch would
/// have opened a window, the notice in the player's language in a window of the system's.
void TellDataFolderInUse(engine::Engine& engine, bool windowed);
