#pragma once
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>

namespace fuzz_support {

/// The fuzz run's own folder for the files a target round-trips: in RAM under /dev/shm where there is
/// one, so a save costs neither disk nor a real fsync; removed with everything in it when the run ends.
/// Folders left by runs that died (a crash, a timeout) are removed when the next run starts.
class FuzzFolder {
public:
    static const std::filesystem::path& Path() {
        static const FuzzFolder folder;
        return folder.m_path;
    }

    /// Empties the folder, so every input starts from nothing.
    static void Clear() {
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(Path(), ignored))
            std::filesystem::remove_all(entry.path(), ignored);
    }

private:
    static constexpr const char* kPrefix = "pello-fuzz-";

    FuzzFolder() {
        std::error_code error;
        const std::filesystem::path shm = "/dev/shm";
        const std::filesystem::path parent =
            std::filesystem::is_directory(shm, error) && access(shm.c_str(), W_OK) == 0
                ? shm
                : std::filesystem::temp_directory_path();
        RemoveLeftovers(parent);
        std::string pattern = (parent / (kPrefix + std::to_string(getpid()) + "-XXXXXX")).string();
        if (!mkdtemp(pattern.data())) abort();  // nowhere to work: no input could be run
        // Without links, as the engine resolves its data folder: saved files below links are refused.
        m_path = std::filesystem::canonical(pattern, error);
        if (error) abort();
    }
    ~FuzzFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }

    // A leftover is named after a process that no longer exists.
    static void RemoveLeftovers(const std::filesystem::path& parent) {
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(parent, ignored)) {
            const std::string name = entry.path().filename().string();
            if (!name.starts_with(kPrefix)) continue;
            const pid_t owner = pid_t(std::atol(name.c_str() + std::char_traits<char>::length(kPrefix)));
            if (owner > 0 && kill(owner, 0) != 0 && errno == ESRCH)
                std::filesystem::remove_all(entry.path(), ignored);
        }
    }

    std::filesystem::path m_path;
};

}  // namespace fuzz_support
