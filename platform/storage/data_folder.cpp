#include "platform/storage/data_folder.h"

#include <SDL.h>
#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>

namespace engine {

namespace {

// Retries after signals and short writes.
bool WriteAll(int fd, std::span<const uint8_t> bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += size_t(n);
    }
    return true;
}

// Makes a rename inside the folder survive a power cut. Best effort: when it fails the file already holds
// the new content, and a power cut could at worst bring back the old one.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::filesystem::path DefaultDataFolder() {
    if (char* pref = SDL_GetPrefPath("studio", "Pello")) {
        std::string folder = pref;
        SDL_free(pref);
        while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
        return folder;
    }
    // Without HOME the folder is relative to the working folder, which still keeps the game playable.
    const char* home = std::getenv("HOME");
    std::filesystem::path folder = std::filesystem::path(home ? home : "") / ".local" / "share" / "Pello";
    EnsureFolder(folder);
    return folder;
}

bool EnsureFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    return std::filesystem::is_directory(folder, error);
}

bool FileExists(const std::filesystem::path& file) {
    std::error_code error;
    return std::filesystem::is_regular_file(file, error);
}

bool WriteFileAtomically(const std::filesystem::path& file, std::span<const uint8_t> bytes) {
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    // A unique name, so a temporary file left by a crash is never mistaken for ours or in the way.
    std::string temp = file.string() + ".tmp-XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return false;
    bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    written = ::close(fd) == 0 && written;
    if (!written || ::rename(temp.c_str(), file.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    SyncFolder(folder);
    return true;
}

bool SetFileAside(const std::filesystem::path& file) {
    std::error_code error;
    for (int n = 1;; ++n) {
        std::filesystem::path aside = file;
        aside += ".corrupt-" + std::to_string(n);
        if (std::filesystem::exists(aside, error)) continue;
        if (error) return false;
        std::filesystem::rename(file, aside, error);
        return !error;
    }
}

std::optional<std::vector<uint8_t>> ReadFile(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::vector<uint8_t> bytes;
    struct stat info {};
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    if (ok) bytes.reserve(size_t(info.st_size));
    uint8_t chunk[16384];
    while (ok) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) ok = false;
        if (n <= 0) break;
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
    ::close(fd);
    if (!ok) return std::nullopt;
    return bytes;
}

}  // namespace engine
