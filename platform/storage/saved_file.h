#pragma once
#include <cstddef>
#include <filesystem>
#include <string_view>

#include "platform/storage/saved_file_state.h"

namespace engine {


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
