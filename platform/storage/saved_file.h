#pragma once
#include <cstddef>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string_view>

#include "platform/storage/saved_file_state.h"

namespace engine {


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
