#pragma once
#include <filesystem>
#include <optional>

#include "platform/storage/save_failure.h"
#include "platform/storage/saved_file_state.h"

namespace engine {

/// How the player left the window: its size in window pixels and whether it filled the screen.
struct WindowState {
    int width = 0;
    int height = 0;
    bool fullscreen = false;
    bool operator==(const WindowState&) const = default;
};

/// The window state kept between launches in one file, by the rules of every saved file: a file that is
/// not what Save writes is set aside as "<file>.corrupt-<n>" and the window opens at its default size; one
/// that cannot be read (or is a symbolic link) is left as it is and never written.
class WindowStateFile {
public:
    explicit WindowStateFile(std::filesystem::path file) : m_file(std::move(file)) {}

    /// Reads the file: the state it holds, or none when it is missing or was set aside.
    std::optional<WindowState> Load();
    /// Replaces the file's content atomically; false when that failed (logged) or writes are refused.
    bool Save(const WindowState& state);

    SavedFileState loadState() const { return m_loadState; }
    /// Why the file is not saved: the cause that made it unreadable, or that of the latest failed Save;
    /// None while neither happened.
    SaveFailure failure() const { return m_failure; }
    const std::filesystem::path& file() const { return m_file; }

private:
    std::filesystem::path m_file;
    SavedFileState m_loadState = SavedFileState::Missing;
    SaveFailure m_failure = SaveFailure::None;
};

}  // namespace engine
