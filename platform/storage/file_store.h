#pragma once
#include <filesystem>
#include <utility>

#include "platform/storage/file_io.h"

namespace engine {

/// A hold on a data folder that keeps every other copy of the game out of it for as long as it lives (a
/// FileStore takes it). Two copies on one folder would each write over the other's saves with what it read
/// at launch.
class DataFolderLock {
public:
    static constexpr const char* kFileName = "pello.lock";
    enum class State {
        Held,      ///< this copy holds the folder
        InUse,     ///< another copy holds it: this one must not touch the folder
        Unlocked,  ///< no lock can be had here (no lock file can be made, a link in its place, a file system
                   ///< without locks): the folder is used without one
    };

    DataFolderLock() = default;
    /// `held` is the open file that holds the lock, where the store's lock is one.
    explicit DataFolderLock(State state, UniqueFd held = UniqueFd())
        : m_fd(std::move(held)), m_state(state) {}

    State state() const { return m_state; }

private:
    UniqueFd m_fd;
    State m_state = State::Unlocked;
};

/// What keeping the data folder takes that differs by platform: where the folder is, how other copies of
/// the game are kept out of it, and how a saved file reaches lasting storage. A desktop (LocalFileStore)
/// locks a file and syncs each write to its disk; a browser would keep the folder in its own storage and
/// copy it there after each save. Writing a file atomically, refusing links and setting unreadable files
/// aside are the same everywhere (data_folder.h) and call on the store for the rest.
class FileStore {
public:
    virtual ~FileStore() = default;

    /// The per-user folder for saved data, made if missing and logged: the folder of a launch that names
    /// none.
    virtual std::filesystem::path DefaultDataFolder() const = 0;
    /// Keeps every other copy of the game out of the folder for as long as the lock lives; logs a warning
    /// when none can be had (Unlocked).
    virtual DataFolderLock LockDataFolder(const std::filesystem::path& folder) const = 0;
    /// Brings what was written to the open file `fd` to lasting storage, before it is renamed into place;
    /// false with errno set when that failed (the write then fails). Any thread.
    virtual bool SyncFile(int fd) const = 0;
    /// `file` has just been renamed into place: makes that outlast a crash, as far as the platform can.
    /// Best effort; any thread, as saves are written on workers.
    virtual void Committed(const std::filesystem::path& file) const = 0;
};

/// The store of the platform this program was built for, which every save goes through; the file that
/// defines it is the platform's (platform_files.cpp).
const FileStore& PlatformFiles();

}  // namespace engine
