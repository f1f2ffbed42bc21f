#include "platform/storage/settings_store.h"

#include <nlohmann/json.hpp>
#include <span>
#include <system_error>
#include <utility>

#include "platform/core/utf8.h"
#include "platform/storage/data_folder.h"

namespace engine {

SettingsStore::SettingsStore(std::filesystem::path file) : m_file(std::move(file)) {
    Load();
}

void SettingsStore::SetString(const std::string& key, const std::string& value) {
    // The file is JSON, which holds only valid UTF-8; cleaning here keeps memory and file in agreement.
    m_entries.insert_or_assign(DecodeUtf8Lossy(key), DecodeUtf8Lossy(value));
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
    m_entries.erase(key);
}

bool SettingsStore::Save() {
    if (m_file.has_parent_path() && !EnsureFolder(m_file.parent_path())) return false;
    const std::string text = nlohmann::json(m_entries).dump(2);
    return WriteFileAtomically(m_file, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

void SettingsStore::Load() {
    std::error_code error;
    if (!std::filesystem::exists(m_file, error)) return;

    const std::optional<std::vector<uint8_t>> bytes = ReadFile(m_file);
    if (!bytes) return SetAside();
    const nlohmann::json root = nlohmann::json::parse(*bytes, nullptr, /*allow_exceptions=*/false);
    if (!root.is_object()) return SetAside();
    std::map<std::string, std::string> entries;
    for (const auto& [key, value] : root.items()) {
        if (!value.is_string()) return SetAside();
        entries.emplace(key, value.get<std::string>());
    }
    m_entries = std::move(entries);
}

void SettingsStore::SetAside() {
    // Kept rather than deleted, so whatever the player had can still be looked at or recovered.
    SetFileAside(m_file);
}

}  // namespace engine
