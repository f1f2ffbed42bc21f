#include "platform/storage/data_folder.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/core/log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTemporaryMarker = ".tmp-";
constexpr size_t kTemporarySuffixLength = 6;
constexpr std::string_view kSuffixAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// A fresh, unused "<file>.tmp-XXXXXX", created with the access asked for (the umask applies).
UniqueFd CreateTemporary(const fs::path& file, FileAccess access, std::string& name) {
    thread_local std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<size_t> pick(0, kSuffixAlphabet.size() - 1);
    const mode_t mode = access == FileAccess::OwnerOnly ? 0600 : 0666;
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = file.string();
        name += kTemporaryMarker;
        for (size_t i = 0; i < kTemporarySuffixLength; ++i) name += kSuffixAlphabet[pick(random)];
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
        if (fd >= 0 || errno != EEXIST) return UniqueFd(fd);
    }
    return UniqueFd();
}

bool IsTemporaryName(const std::string& name) {
    const size_t marker = name.rfind(kTemporaryMarker);
    if (marker == std::string::npos || marker == 0 ||
        name.size() != marker + kTemporaryMarker.size() + kTemporarySuffixLength)
        return false;
    return std::all_of(name.begin() + std::ptrdiff_t(marker + kTemporaryMarker.size()), name.end(),
                       [](char c) { return kSuffixAlphabet.find(c) != std::string_view::npos; });
}

int RemoveTemporaryFiles(const fs::path& folder, int depth) {
    int removed = 0;
    std::error_code error;
    // Stepped with an error code: a plain range-for would throw on a folder that vanishes or refuses us.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const fs::directory_entry& entry = *it;
        std::error_code ignored;
        const fs::file_status status = entry.symlink_status(ignored);
        if (fs::is_directory(status) && depth > 0) {
            removed += RemoveTemporaryFiles(entry.path(), depth - 1);
        } else if (fs::is_regular_file(status) && IsTemporaryName(entry.path().filename().string())) {
            if (fs::remove(entry.path(), ignored)) ++removed;
        }
    }
    return removed;
}

void WarnOfLink(const fs::path& link) {
    LogWarning(link.string() + " is a symbolic link; links inside the data folder are not followed");
}

// Steps through the path a part at a time, never through a link, making missing folders when asked;
// 0 when it ends on a folder, otherwise the errno that stopped it (also left in errno).
int WalkFolders(const fs::path& folder, bool make) {
    int error = folder.empty() ? ENOENT : 0;
    fs::path partial;
    for (auto part = folder.begin(); error == 0 && part != folder.end(); ++part) {
        if (part->empty()) continue;  // a trailing slash
        partial /= *part;
        struct stat info {};
        bool found = ::lstat(partial.c_str(), &info) == 0;
        // Made with mode 0777 less the umask, as any program's folders; someone else may make it first.
        if (!found && errno == ENOENT && make && (::mkdir(partial.c_str(), 0777) == 0 || errno == EEXIST))
            found = ::lstat(partial.c_str(), &info) == 0;
        if (!found) {
            error = errno;
        } else if (S_ISLNK(info.st_mode)) {
            WarnOfLink(partial);
            error = ELOOP;
        } else if (!S_ISDIR(info.st_mode)) {
            error = ENOTDIR;
        }
    }
    errno = error;
    return error;
}

}  // namespace

fs::path ResolveDataFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    fs::path real = fs::canonical(folder, error);
    if (error) return folder;  // every save will fail, and say why
    if (real != folder) LogInfo("data folder: " + folder.string() + " is " + real.string());
    return real;
}

DataFolder::DataFolder(const fs::path& given)
    : m_path(ResolveDataFolder(given.empty() ? PlatformFiles().DefaultDataFolder() : given)),
      m_lock(PlatformFiles().LockDataFolder(m_path)) {
    // What another copy is writing at this moment looks just like what a killed write left behind.
    if (m_lock.state() == DataFolderLock::State::Held) RemoveOrphanTemporaryFiles(m_path);
}

bool EnsureFolder(const fs::path& folder) {
    return WalkFolders(folder, /*make=*/true) == 0;
}

bool IsFolderWithoutLinks(const fs::path& folder) {
    return WalkFolders(folder, /*make=*/false) == 0;
}

bool FileExists(const fs::path& file) {
    std::error_code error;
    return fs::is_regular_file(file, error);
}

bool WriteFileAtomically(const fs::path& file, std::span<const uint8_t> bytes, FileAccess access,
                         const FileStore& store) {
    std::string temp;
    UniqueFd fd = CreateTemporary(file, access, temp);
    if (!fd) return false;
    // Closed before the rename: a close that fails may mean the content is not all there.
    const bool complete = WriteAll(fd.get(), bytes) && store.SyncFile(fd.get()) && fd.Close() &&
                          ::rename(temp.c_str(), file.c_str()) == 0;
    if (!complete) {
        const int error = errno;
        fd.Close();
        ::unlink(temp.c_str());
        errno = error;
        return false;
    }
    store.Committed(file);
    return true;
}

int RemoveOrphanTemporaryFiles(const fs::path& folder) {
    const int removed = RemoveTemporaryFiles(folder, /*depth=*/1);
    if (removed > 0)
        LogInfo("data folder: removed " + std::to_string(removed) +
                " temporary files left by interrupted saves");
    return removed;
}

std::optional<fs::path> SetFileAside(const fs::path& file) {
    std::error_code error;
    for (int n = 1;; ++n) {
        fs::path aside = file;
        aside += ".corrupt-" + std::to_string(n);
        // A link of that name is taken too: the rename would replace it.
        struct stat info {};
        if (::lstat(aside.c_str(), &info) == 0) continue;
        if (errno != ENOENT) return std::nullopt;
        fs::rename(file, aside, error);
        if (!error) return aside;
        errno = error.value();
        return std::nullopt;
    }
}

std::optional<std::vector<uint8_t>> ReadFile(const fs::path& file, Links links) {
    const bool refuseLinks = links == Links::Refuse;
    if (refuseLinks && file.has_parent_path() && !IsFolderWithoutLinks(file.parent_path()))
        return std::nullopt;
    UniqueFd fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | (refuseLinks ? O_NOFOLLOW : 0)));
    if (!fd && errno == ELOOP && refuseLinks) {
        WarnOfLink(file);
        errno = ELOOP;
    }
    struct stat info {};
    if (!fd || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    std::vector<uint8_t> bytes;
    bytes.reserve(size_t(info.st_size));
    if (!ReadUpTo(fd.get(), std::numeric_limits<size_t>::max(), bytes)) return std::nullopt;
    return bytes;
}

}  // namespace engine
