#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/storage/saved_file.h"

namespace engine {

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

}  // namespace engine
