#pragma once
#include "platform/storage/file_store.h"

namespace engine {

/// A desktop's files on its local disk. The data folder is, in order of preference:
///   $XDG_DATA_HOME/studio/Pello, when XDG_DATA_HOME is an absolute path;
///   $HOME/.local/share/studio/Pello, when HOME is an absolute path;
///   /tmp/pello-<uid> (in $TMPDIR when set), when neither can be used: made 0700, and only taken when it
///   is this user's own private folder; otherwise a fresh /tmp/pello-<uid>-XXXXXX that only this launch
///   will find.
/// An unset, empty or relative variable is skipped, so the data never lands in the filesystem root or
/// the working folder. Other copies are kept out by an advisory lock (flock) on DataFolderLock::kFileName
/// in the folder, which the system also lets go of when the process dies. Each write is synced to disk,
/// and so is its folder once the file is renamed into place.
class LocalFileStore final : public FileStore {
public:
    std::filesystem::path DefaultDataFolder() const override;
    DataFolderLock LockDataFolder(const std::filesystem::path& folder) const override;
    bool SyncFile(int fd) const override;
    void Committed(const std::filesystem::path& file) const override;
};

}  // namespace engine
