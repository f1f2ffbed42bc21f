#pragma once
#include <optional>
#include <string>

#include "build_settings.h"

namespace engine {
class SettingsStore;
}

/// Keeps text entries in the settings store with both names and values hidden: an entry's name is the MD5
/// digest of the key read as UTF-8 (ill-formed bytes become U+FFFD), its value the Triple DES encryption
/// of the text, in Base64. Bound to one store, which outlives it.
class EncryptPrefs {
public:
    /// The passphrase whose MD5 digest is the cipher key; the same for every write and read.
    static constexpr const char* DEFAULT_ENCRYPT_KEY = build_settings::ENCRYPT_KEY;

    explicit EncryptPrefs(engine::SettingsStore& store) : m_store(store) {}

    /// Stores the entry, replacing any earlier one, and has the store save it in the background.
    void SetString(const std::string& key, const std::string& value);
    /// Absent when there is no entry, or when it is not valid Base64 or not a correctly padded cipher text.
    std::optional<std::string> GetString(const std::string& key) const;
    /// Deletes the entry, if there is one, and has the store save that in the background.
    void DeleteKey(const std::string& key);

private:
    engine::SettingsStore& m_store;
};
