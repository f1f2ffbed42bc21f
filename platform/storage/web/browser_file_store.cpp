#include "platform/storage/private/browser_file_store.h"

#include <emscripten.h>

#include "platform/core/log.h"

namespace engine {

namespace fs = std::filesystem;

fs::path BrowserFileStore::DefaultDataFolder() const {
    LogInfo(std::string("data folder: ") + kBrowserDataFolder +
            ", kept in the browser's storage for this site");
    return kBrowserDataFolder;
}

DataFolderLock BrowserFileStore::LockDataFolder(const fs::path&) const {
    using State = DataFolderLock::State;
    // The page's one lock covers whatever folder a launch names: two tabs share the site's storage.
    const int state = EM_ASM_INT({ return Module.dataFolderLock || 0; });
    if (state == 1) return DataFolderLock(State::Held);
    if (state == 2) return DataFolderLock(State::InUse);
    LogWarning("data folder: this browser has no Web Locks; another tab of the game would not be kept out");
    return DataFolderLock(State::Unlocked);
}

bool BrowserFileStore::SyncFile(int) const {
    return true;  // the file is in the page's memory until the folder is written out
}

void BrowserFileStore::Committed(const fs::path&) const {
    // Saves are written on workers; the page's storage is the main thread's.
    MAIN_THREAD_ASYNC_EM_ASM({ Module.persistDataFolder(); });
}

}  // namespace engine
