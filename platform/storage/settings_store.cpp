/*
 * Keeps text entries in a map and mirrors them to a JSON file. The constructor fills the map
 * through Load; edits then touch only memory and raise a counter when they change something. Save
 * compares that counter with its value at the last hand-over to decide whether the writer gets a
 * new snapshot of the whole map.
 */
#include "platform/storage/settings_store.h"

#include <errno.h>

#include <utility>

#include "platform/core/utf8.h"
#include "platform/storage/internal/saved_json.h"

namespace engine {

namespace {

/// The entries of a file that parsed, into `entries`; when it does not hold what we write, why not.
const char* TakeEntries(nlohmann::json& root, std::map<std::string, std::string>& entries) {
    if (!root.is_object()) return "not an object";
    // Gathered apart so that a bad value leaves `entries` untouched: {"a": "x", "b": 1} yields
    // neither key.
    std::map<std::string, std::string> taken;
    for (auto& [key, value] : root.items()) {
        if (!value.is_string()) return "a value that is not text";
        taken.emplace(key, std::move(value.get_ref<std::string&>()));
    }
    entries = std::move(taken);
    return nullptr;
}

}  // namespace

SettingsStore::SettingsStore(std::filesystem::path file) : m_file(std::move(file)), m_writer(m_file) {
    Load();
}

void SettingsStore::SetString(const std::string& key, const std::string& value) {
    // The file is JSON, which holds only valid UTF-8; cleaning here keeps memory and file in agreement.
    auto [entry, added] = m_entries.try_emplace(DecodeUtf8Lossy(key));
    std::string cleaned = DecodeUtf8Lossy(value);
    // `added` matters for an empty value: a new entry already equals it, yet must count as a
    // change.
    if (!added && entry->second == cleaned) return;
    entry->second = std::move(cleaned);
    ++m_changes;
}

std::optional<std::string> SettingsStore::GetString(const std::string& key) const {
    auto found = m_entries.find(key);
    if (found == m_entries.end()) return std::nullopt;
    return found->second;
}

bool SettingsStore::HasKey(const std::string& key) const {
    return m_entries.contains(key);
}

void SettingsStore::DeleteKey(const std::string& key) {
    if (m_entries.erase(key) > 0) ++m_changes;
}

bool SettingsStore::Save() {
    if (writesRefused()) return m_writer.Write({});  // counted, and refused
    if (m_changes == m_savedChanges && !m_writer.lastWriteFailed()) return true;
    // dump throws on invalid UTF-8, so entries must be cleaned before they enter the map.
    m_writer.Write(nlohmann::json(m_entries).dump(2));
    // Set before the write's outcome is known; after a failure, lastWriteFailed gets the next Save
    // past the check above.
    m_savedChanges = m_changes;
    return true;
}

bool SettingsStore::Flush() {
    return m_writer.Flush();
}

void SettingsStore::Load() {
    SavedJson saved = ReadSavedJson(m_file, kLimits);
    m_loadState = saved.state;
    int error = saved.error;
    if (m_loadState == SavedFileState::Loaded) {
        if (const char* damage = TakeEntries(saved.root, m_entries)) {
            m_loadState = SetAsideDamaged(m_file, damage);
            error = errno;
        }
    }
    if (m_loadState == SavedFileState::Unreadable) m_writer.RefuseWrites(error);
}

}  // namespace engine
