#pragma once
#include <cstddef>
#include <filesystem>
#include <nlohmann/json.hpp>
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

struct SavedJson {
    SavedFileState state = SavedFileState::Missing;
    nlohmann::json root;  // the parsed file when Loaded
    int error = 0;        // the errno that made it Unreadable, where there was one
};

/// Reads and parses a saved JSON file within the limits: never more than maxBytes are read and nothing
/// deeper than maxDepth is built. A file that is not JSON or breaks a limit is set aside; one that cannot
/// be read, or that is a symbolic link or lies in a linked folder, is left alone. Both are logged as
/// warnings.
SavedJson ReadSavedJson(const std::filesystem::path& file, const SavedFileLimits& limits = {});

/// For a file that parsed but does not hold what we write (`why`): sets it aside with a warning. Returns
/// SetAside, or Unreadable (errno telling why) when it could not be moved and so must not be overwritten
/// either.
SavedFileState SetAsideDamaged(const std::filesystem::path& file, std::string_view why);

}  // namespace engine
