#include "platform/storage/saved_file.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/file_io.h"
#include "platform/storage/internal/saved_json.h"
#include "platform/storage/save_failure.h"

namespace engine {

namespace {

SavedBytes LeaveUnreadable(const std::filesystem::path& file, int error, const std::string& why = {}) {
    LogWarning(file.filename().string() + " cannot be read (" + (why.empty() ? SaveErrorText(error) : why) +
               "); it is left as it is and not saved to");
    return {SavedFileState::Unreadable, {}, error};
}

}  // namespace

const char* ToString(SavedFileState state) {
    switch (state) {
        case SavedFileState::Missing:
            return "missing";
        case SavedFileState::Loaded:
            return "loaded";
        case SavedFileState::SetAside:
            return "set aside";
        case SavedFileState::Unreadable:
            return "unreadable";
    }
    return "?";
}

SavedFileState SetAsideDamaged(const std::filesystem::path& file, std::string_view why) {
    // Kept rather than deleted, so whatever the player had can still be looked at or recovered.
    const std::optional<std::filesystem::path> aside = SetFileAside(file);
    if (!aside) {
        const int error = errno;
        LogWarning(file.filename().string() + " is damaged (" + std::string(why) +
                   ") and cannot be set aside; it is left as it is and not saved to");
        errno = error;
        return SavedFileState::Unreadable;
    }
    LogWarning(file.filename().string() + " is damaged (" + std::string(why) + "); set aside as " +
               aside->filename().string() + ", starting afresh");
    return SavedFileState::SetAside;
}

SavedBytes ReadSavedBytes(const std::filesystem::path& file, size_t maxBytes) {
    // Neither the file nor a folder on its way may be a link: it would read, and later replace, a file of
    // somebody else's. Non-blocking, so a pipe in the file's place cannot hang the launch.
    if (file.has_parent_path() && !IsFolderWithoutLinks(file.parent_path()))
        return errno == ENOENT || errno == ENOTDIR ? SavedBytes{} : LeaveUnreadable(file, errno);
    UniqueFd fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW));
    if (!fd && (errno == ENOENT || errno == ENOTDIR)) return {};
    if (!fd) return LeaveUnreadable(file, errno);
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) return LeaveUnreadable(file, errno);
    if (S_ISDIR(info.st_mode)) return LeaveUnreadable(file, EISDIR);
    if (!S_ISREG(info.st_mode)) return LeaveUnreadable(file, 0, "not a regular file");
    if (uint64_t(info.st_size) > maxBytes)
        return {SetAsideDamaged(file, std::to_string(info.st_size) + " bytes, too large"), {}};

    // One byte past the limit tells a file that grew since fstat.
    SavedBytes read{SavedFileState::Loaded, {}};
    read.bytes.reserve(size_t(info.st_size));
    if (!ReadUpTo(fd.get(), maxBytes + 1, read.bytes)) return LeaveUnreadable(file, errno);
    fd.Close();
    if (read.bytes.size() > maxBytes) return {SetAsideDamaged(file, "too large"), {}};
    return read;
}

SavedJson ReadSavedJson(const std::filesystem::path& file, const SavedFileLimits& limits) {
    SavedBytes read = ReadSavedBytes(file, limits.maxBytes);
    if (read.state != SavedFileState::Loaded) return {read.state, {}, read.error};
    const std::vector<uint8_t>& bytes = read.bytes;

    // The parser itself does not recurse; refusing depth here keeps whatever is built shallow enough for
    // the recursive copies and comparisons that follow.
    bool tooDeep = false;
    auto limitDepth = [&](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
        if (depth <= limits.maxDepth) return true;
        tooDeep = true;
        return false;
    };
    nlohmann::json root =
        nlohmann::json::parse(bytes.begin(), bytes.end(), limitDepth, /*allow_exceptions=*/false);
    if (tooDeep) return {SetAsideDamaged(file, "nested too deep"), {}};
    if (root.is_discarded()) return {SetAsideDamaged(file, "not JSON"), {}};
    return {SavedFileState::Loaded, std::move(root)};
}

}  // namespace engine
