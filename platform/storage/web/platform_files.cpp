#include "platform/storage/private/browser_file_store.h"

namespace engine {

// A browser page keeps its files in the site's storage (browser_storage.js).
const FileStore& PlatformFiles() {
    static const BrowserFileStore store;
    return store;
}

}  // namespace engine
