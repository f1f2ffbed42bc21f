#pragma once
#include <array>
#include <map>
#include <optional>
#include <string>

#include "base/custom_enum.h"
#include "base/encrypt_prefs.h"

namespace engine {
class SettingsStore;
}

/// The game's saved values (the settings, best score, more-games badge counters) as text, cached in
/// memory and written through to the encrypted store on every change. Storage only ever holds integer text.
class GameData {
public:
    /// Fills the cache from storage (defaults for missing or empty entries) and re-saves every key.
    explicit GameData(engine::SettingsStore& store);

    /// Caches the text as given and stores it as an integer (text that is not one is stored as "0").
    void SetValue(CustomEnum::GameDataKey saveKey, const std::string& value);
    /// The cached text; never touches storage. The reference stays valid for the object's life.
    const std::string& GetValue(CustomEnum::GameDataKey saveKey) const;
    /// Writes every key to storage, each queuing a background save of the store.
    void AllSaveData();
    /// Writes one cached value to storage as a 32-bit integer; unknown names are ignored.
    void SaveData(const std::string& saveKey);
    /// The stored text of a key; an empty text counts as absent.
    std::optional<std::string> GetData(const std::string& saveKey) const;

private:
    const std::string& KeyName(CustomEnum::GameDataKey saveKey) const;

    std::array<std::string, CustomEnum::GameDataKeyNames.size()> m_saveKey;
    std::map<std::string, std::string> m_dataDic;
    std::array<std::string, CustomEnum::GameDataKeyNames.size()> m_defaultValue;
    EncryptPrefs m_prefs;
};
