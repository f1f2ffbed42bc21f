#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/storage/saved_file_state.h"

namespace engine {


/// What a saved file may hold at most; anything beyond is not a file we wrote. Our files are a few
/// kilobytes and nest four levels deep.
struct SavedFileLimits {
    size_t maxBytes = size_t(1) << 20;
    int maxDepth = 16;
};

struct SavedBytes {
    SavedFileState state = SavedFileState::Missing;
    std::vector<uint8_t> bytes;  // the file's content when Loaded
    int error = 0;               // the errno that made it Unreadable, where there was one
};

/// Reads a saved file of ours, never more than `maxBytes`: one that is larger is set aside; one that cannot
/// be read, or that is a symbolic link or lies in a linked folder, is left alone (both logged as warnings).
/// Loaded says nothing of the content, which the caller checks (SetAsideDamaged when it is not ours).
SavedBytes ReadSavedBytes(const std::filesystem::path& file, size_t maxBytes);

/// For a file that parsed but does not hold what we write (`why`): sets it aside with a warning. Returns
/// SetAside, or Unreadable (errno telling why) when it could not be moved and so must not be overwritten
/// either.
SavedFileState SetAsideDamaged(const std::filesystem::path& file, std::string_view why);

}  // namespace engine
