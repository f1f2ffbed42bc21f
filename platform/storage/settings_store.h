#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "platform/storage/saved_file.h"
#include "platform/storage/snapshot_writer.h"

namespace engine {

/// A persistent map of text keys to text values, kept as one JSON file and written only by Save.
/// Keys and values are UTF-8 text of any content (control characters and NUL included); bytes that are
/// not valid UTF-8 are kept as U+FFFD, exactly as they will read back after a restart.
/// Saves are written in the background (SnapshotWriter): Save never waits for the disk, Flush does.
/// A file that is not what we write (unparsable, over kLimits) is renamed aside ("<file>.corrupt-<n>",
/// never overwritten) and the store starts empty; a file that cannot be read at all, or is a symbolic
/// link, is left alone and never written (writesRefused), and every save counts as failed. This is the
/// rule of every file the engine saves. Nothing here throws.
class SettingsStore {
public:
    static constexpr SavedFileLimits kLimits{};

    /// Loads the file at once; a missing file gives an empty store.
    explicit SettingsStore(std::filesystem::path file);
    /// Waits for the last save to reach the file.
    ~SettingsStore() = default;
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    void SetString(const std::string& key, const std::string& value);
    std::optional<std::string> GetString(const std::string& key) const;
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);

    /// Hands every entry to the background writer and returns at once, if anything changed since the last
    /// Save or the last write failed (a retry); otherwise does nothing. The file's folder is made when
    /// missing. False only when writes are refused (counted in saveFailures); whether the write succeeds
    /// shows in saveFailures.
    bool Save();
    /// Waits until every Save so far has reached the file or failed. True when the file holds the entries
    /// of the last Save; false when that write failed or writes are refused.
    bool Flush();

    /// Writes that failed (full disk, read-only folder, a file where the folder should be) or were
    /// refused, whether the latest one did, and writes done; safe to read at any time, settled after
    /// Flush. The file keeps its earlier content after a failure, and the next Save tries again.
    int saveFailures() const { return m_writer.failures(); }
    bool lastSaveFailed() const { return m_writer.lastWriteFailed(); }
    /// Why saves fail or are refused; None while every save has reached the file.
    SaveFailure saveFailure() const { return m_writer.lastFailure(); }
    uint64_t savesWritten() const { return m_writer.writes(); }
    /// How the file was found at start-up.
    SavedFileState loadState() const { return m_loadState; }
    /// True when the file could not be read at start-up: it is left as it is and never written.
    bool writesRefused() const { return m_writer.writesRefused(); }

    const std::filesystem::path& file() const { return m_file; }

private:
    void Load();

    std::filesystem::path m_file;
    SavedFileState m_loadState = SavedFileState::Missing;
    std::map<std::string, std::string> m_entries;
    uint64_t m_changes = 0;       // counts changes of m_entries
    uint64_t m_savedChanges = 0;  // m_changes when the entries were last handed to the writer
    SnapshotWriter m_writer;      // last: destroyed first, finishing its writes
};

}  // namespace engine
