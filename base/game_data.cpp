/*
 * Answers reads from the map m_dataDic and passes changes on to the encrypted store. The
 * constructor first fills the key names, which index both map and store, then loads each entry and
 * writes all of them back. SetValue has to change the map before it calls SaveData, because
 * SaveData takes the text from there.
 */
#include "base/game_data.h"

#include <cassert>
#include <cstdint>

#include "base/safe_int.h"

// Sound on at full volume, the system's language (-1), the screen as lively as it is made.
GameData::GameData(engine::SettingsStore& store)
    : m_defaultValue{"1", "0", "0", "0", "100", "100", "-1", "0", "0"}, m_prefs(store) {
    for (size_t i = 0; i < m_saveKey.size(); ++i) m_saveKey[i] = std::string(CustomEnum::GameDataKeyNames[i]);
    for (size_t i = 0; i < m_saveKey.size(); ++i) {
        std::optional<std::string> stored = GetData(m_saveKey[i]);
        // Defaults are matched to keys by position, so m_defaultValue must keep the order of
        // GameDataKeyNames.
        m_dataDic.emplace(m_saveKey[i], stored ? std::move(*stored) : m_defaultValue[i]);
    }
    // After the first launch storage holds every key.
    AllSaveData();
}

void GameData::SetValue(CustomEnum::GameDataKey saveKey, const std::string& value) {
    const std::string& name = KeyName(saveKey);
    m_dataDic[name] = value;
    SaveData(name);
}

const std::string& GameData::GetValue(CustomEnum::GameDataKey saveKey) const {
    const auto found = m_dataDic.find(KeyName(saveKey));
    assert(found != m_dataDic.end());
    return found->second;
}

const std::string& GameData::KeyName(CustomEnum::GameDataKey saveKey) const {
    assert(size_t(saveKey) < m_saveKey.size());
    return m_saveKey[size_t(saveKey)];
}

void GameData::AllSaveData() {
    for (const std::string& name : m_saveKey) SaveData(name);
}

void GameData::SaveData(const std::string& saveKey) {
    const auto found = m_dataDic.find(saveKey);
    if (found == m_dataDic.end()) return;
    int32_t number = 0;
    // For "abc" the store receives "0" while GetValue goes on returning "abc" until the cache is
    // next built from storage.
    if (!CustomUtil::ParseInt32(found->second, number)) number = 0;
    m_prefs.SetString(saveKey, std::to_string(number));
}

std::optional<std::string> GameData::GetData(const std::string& saveKey) const {
    std::optional<std::string> value = m_prefs.GetString(saveKey);
    if (value && value->empty()) return std::nullopt;
    return value;
}
