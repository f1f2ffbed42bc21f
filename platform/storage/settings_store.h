#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace engine {

/// A persistent map of text keys to text values, kept as one JSON file and written only by Save.
/// Keys and values are UTF-8 text of any content (control characters and NUL included); bytes that are
/// not valid UTF-8 are kept as U+FFFD, exactly as they will read back after a restart.
/// A file that cannot be read or parsed is renamed aside ("<file>.corrupt-<n>", never overwritten) and
/// the store starts empty; nothing here throws.
class SettingsStore {
public:
    /// Loads the file at once; a missing file gives an empty store.
    explicit SettingsStore(std::filesystem::path file);
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    void SetString(const std::string& key, const std::string& value);
    std::optional<std::string> GetString(const std::string& key) const;
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);

    /// Writes every entry to the file atomically, creating its folder if needed. False when the file could
    /// not be written; the entries stay in memory for the next Save.
    bool Save();

    const std::filesystem::path& file() const { return m_file; }

private:
    void Load();
    void SetAside();

    std::filesystem::path m_file;
    std::map<std::string, std::string> m_entries;
};

}  // namespace engine
