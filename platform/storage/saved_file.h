#pragma once
#include <cstddef>
#include <filesystem>
#include <string_view>

namespace engine {

/// How a launch found one of the files it keeps its data in.
enum class SavedFileState {
    Missing,     ///< not there yet: the data starts from its defaults
    Loaded,      ///< read and understood
    SetAside,    ///< not what we write (damaged, too large, nested too deep): renamed "<file>.corrupt-<n>",
                 ///< the data starts from its defaults and the next save writes a fresh file
    Unreadable,  ///< could not be read (permissions, an I/O error, a folder in its place), is reached
                 ///< through a symbolic link, or could not be set aside: left as it is and never
                 ///< written, so nothing the player had is overwritten and nothing outside is read
};

const char* ToString(SavedFileState state);

/// What a saved file may hold at most; anything beyond is not a file we wrote. Our files are a few
/// kilobytes and nest four levels deep.
struct SavedFileLimits {
    size_t maxBytes = size_t(1) << 20;
    int maxDepth = 16;
};

/// For a file that parsed but does not hold what we write (`why`): sets it aside with a warning. Returns
/// SetAside, or Unreadable (errno telling why) when it could not be moved and so must not be overwritten
/// either.
SavedFileState SetAsideDamaged(const std::filesystem::path& file, std::string_view why);

}  // namespace engine
