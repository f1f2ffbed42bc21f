#include "platform/storage/private/local_file_store.h"

namespace engine {

// A desktop build keeps its files in the local file system. A port to a platform with another store
// brings its own counterpart of this file.
const FileStore& PlatformFiles() {
    static const LocalFileStore store;
    return store;
}

}  // namespace engine
