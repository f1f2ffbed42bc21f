#include "platform/storage/private/local_file_store.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>

#include "platform/core/log.h"
#include "platform/storage/save_failure.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Where nothing can ever be created: a launch left without any usable folder plays on and reports every
// save as failed, rather than writing into the working folder.
constexpr const char* kNowhere = "/dev/null/pello";

// Makes each missing folder of the path with mode 0700, as the preference path of earlier versions did.
bool MakePrivateFolders(const fs::path& folder) {
    std::error_code error;
    if (fs::is_directory(folder, error)) return true;
    fs::path partial;
    for (const fs::path& part : folder) {
        partial /= part;
        if (::mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    return fs::is_directory(folder, error);
}

// A name in /tmp can be taken first by anyone: it is used only as a real folder (not a link) that this
// user owns and nobody else may enter.
bool IsOwnPrivateFolder(const fs::path& folder) {
    struct stat info {};
    return ::lstat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::getuid() &&
           (info.st_mode & 077) == 0;
}

// The system's temporary folder ($TMPDIR when it is an absolute path, else /tmp).
fs::path TemporaryFolder() {
    std::error_code error;
    const fs::path folder = fs::temp_directory_path(error);
    return !error && folder.is_absolute() ? folder : "/tmp";
}

fs::path TemporaryDataFolder() {
    fs::path shared = TemporaryFolder() / ("pello-" + std::to_string(::getuid()));
    ::mkdir(shared.c_str(), 0700);  // or already there: whose it is decides
    if (IsOwnPrivateFolder(shared)) {
        LogWarning("data folder: neither XDG_DATA_HOME nor HOME gives a usable folder; saving in " +
                   shared.string() + ", which the system may clear");
        return shared;
    }
    std::string fresh = shared.string() + "-XXXXXX";
    if (::mkdtemp(fresh.data())) {
        LogWarning("data folder: " + shared.string() + " is not this user's private folder; saving in " +
                   fresh + ", which the next launch will not find");
        return fresh;
    }
    LogError("data folder: no folder can be made, not even in " + TemporaryFolder().string() +
             "; nothing will be saved");
    return kNowhere;
}

}  // namespace

fs::path LocalFileStore::DefaultDataFolder() const {
    // The places of the usual per-user data folder, so the saves of earlier versions are found.
    struct Place {
        const char* variable;
        const char* below;
    };
    for (Place place : {Place{"XDG_DATA_HOME", ""}, Place{"HOME", ".local/share"}}) {
        const char* base = std::getenv(place.variable);
        if (!base || base[0] != '/') continue;
        fs::path folder = (fs::path(base) / place.below / "studio" / "Pello").lexically_normal();
        if (MakePrivateFolders(folder)) {
            LogInfo("data folder: " + folder.string());
            return folder;
        }
        LogWarning("data folder: cannot make " + folder.string() + " (from " + place.variable + ")");
    }
    return TemporaryDataFolder();
}

DataFolderLock LocalFileStore::LockDataFolder(const fs::path& folder) const {
    using State = DataFolderLock::State;
    const fs::path file = folder / DataFolderLock::kFileName;
    // Never through a link; read-only where the folder may not be written but the file is there already.
    constexpr int kFlags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
    UniqueFd fd(::open(file.c_str(), O_RDWR | O_CREAT | kFlags, 0600));
    if (!fd && (errno == EACCES || errno == EROFS)) fd = UniqueFd(::open(file.c_str(), O_RDONLY | kFlags));
    int error = errno;
    if (fd) {
        if (::flock(fd.get(), LOCK_EX | LOCK_NB) == 0) return DataFolderLock(State::Held, std::move(fd));
        error = errno;
        if (error == EWOULDBLOCK) return DataFolderLock(State::InUse);
    }
    LogWarning("data folder: " + file.string() + " cannot be locked (" + SaveErrorText(error) +
               "); another copy of the game on this folder would not be kept out");
    return DataFolderLock(State::Unlocked);
}

bool LocalFileStore::SyncFile(int fd) const {
    return ::fsync(fd) == 0;
}

void LocalFileStore::Committed(const fs::path& file) const {
    // Makes the rename survive a power cut. Best effort: when it fails the file already holds the new
    // content, and a power cut could at worst bring back the old one.
    const fs::path folder = file.has_parent_path() ? file.parent_path() : ".";
    UniqueFd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd) ::fsync(fd.get());
}

}  // namespace engine
