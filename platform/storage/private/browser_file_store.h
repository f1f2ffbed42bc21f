#pragma once
#include "platform/storage/file_store.h"

namespace engine {

/// A browser page's files. The data folder is kBrowserDataFolder, the site's IndexedDB mounted there
/// (IDBFS) and read in before the program starts, by browser_storage.js; every file renamed into place
/// has the page write the folder back out, as does the page being hidden or left. The page holds the
/// site's lock on the folder from before the program starts (Web Locks), so a second tab of the game
/// finds it in use.
class BrowserFileStore final : public FileStore {
public:
    static constexpr const char* kBrowserDataFolder = "/data";

    std::filesystem::path DefaultDataFolder() const override;
    DataFolderLock LockDataFolder(const std::filesystem::path& folder) const override;
    bool SyncFile(int fd) const override;
    void Committed(const std::filesystem::path& file) const override;
};

}  // namespace engine
