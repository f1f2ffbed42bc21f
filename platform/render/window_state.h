#pragma once
#include <filesystem>
#include <optional>

namespace engine {

/// How the player left the window: its size in window pixels and whether it filled the screen.
struct WindowState {
    int width = 0;
    int height = 0;
    bool fullscreen = false;
    bool operator==(const WindowState&) const = default;
};

/// The window state kept in `file`; none when it is missing or not what SaveWindowState writes.
std::optional<WindowState> LoadWindowState(const std::filesystem::path& file);
bool SaveWindowState(const std::filesystem::path& file, const WindowState& state);

}  // namespace engine
