/*
 * Follows settings and scores on their way through GameData, the SettingsStore under it and the
 * JSON file on disk. The fixture gives a test its own temporary folder; the test writes through
 * one store, flushes it, then reads the result back as raw JSON or through a second store, as a
 * later launch would. The second store matters because a GameData can answer with text it holds
 * itself, which may differ from what was saved. Flush or Save therefore has to come before a look
 * at the file.
 */
#include "base/game_data.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "base/stored_entry_names.h"
#include "platform/storage/settings_store.h"
#include "support/temp_folder.h"

using CustomEnum::GameDataKey;
using engine::SettingsStore;
using namespace test_support;

namespace {

class GameDataTest : public testing::Test {
protected:
    // What a later launch sees: a fresh store read from the file.
    std::string NextLaunchValue(GameDataKey key) {
        // Reads the file anew, so a change the test's own store has not flushed yet does not show
        // up here.
        SettingsStore store(m_file);
        return GameData(store).GetValue(key);
    }
    nlohmann::json FileContent() { return nlohmann::json::parse(std::ifstream(m_file)); }

    // Declared before m_file, because members are initialised in order of declaration and the path
    // is built from this folder.
    TempFolder m_temp;
    std::filesystem::path m_file = m_temp / "settings.json";
};

}  // namespace

TEST_F(GameDataTest, FirstLaunchStoresEveryDefault) {
    // Sound on at full volume, the system's language, a lively screen, the first run's hint still due.
    const std::pair<GameDataKey, const char*> defaults[] = {
        {GameDataKey::SETTING_SOUND, "1"},          {GameDataKey::BEST_SCORE, "0"},
        {GameDataKey::OURGAMES_LENGTH, "0"},        {GameDataKey::OURGAMES_BANG, "0"},
        {GameDataKey::SETTING_MUSIC_VOLUME, "100"}, {GameDataKey::SETTING_EFFECTS_VOLUME, "100"},
        {GameDataKey::SETTING_LANGUAGE, "-1"},      {GameDataKey::SETTING_CALM_SCREEN, "0"},
        {GameDataKey::FIRST_RUN_HINT_SEEN, "0"},
    };
    // A key added without a row in the table stops the build here.
    static_assert(std::size(defaults) == CustomEnum::GameDataKeyNames.size());
    SettingsStore store(m_file);
    GameData data(store);
    for (const auto& [key, value] : defaults) EXPECT_EQ(data.GetValue(key), value) << int(key);

    ASSERT_TRUE(store.Flush());
    SettingsStore on_disk(m_file);
    // Read with EncryptPrefs and not with a second GameData, which would supply a default for a
    // missing entry and so hide that it was not written.
    EncryptPrefs prefs(on_disk);
    EXPECT_EQ(FileContent().size(), std::size(defaults));
    for (const auto& [key, value] : defaults)
        EXPECT_EQ(prefs.GetString(std::string(CustomEnum::GameDataKeyNames[size_t(key)])), value) << int(key);
}

TEST_F(GameDataTest, EntryNamesDifferFromEachOtherAndFromKeyNames) {
    SettingsStore store(m_file);
    GameData data(store);
    ASSERT_TRUE(store.Flush());
    const nlohmann::json content = FileContent();
    // JSON object names are unique, so two keys sharing an entry name would overwrite each other
    // and lower this count.
    ASSERT_EQ(content.size(), CustomEnum::GameDataKeyNames.size());  // a distinct name each
    for (const auto& [entry, value] : content.items()) {
        for (std::string_view name : CustomEnum::GameDataKeyNames) EXPECT_NE(entry, name);
    }
    // Pins four entry names to fixed constants: if the way names are derived changed, values in
    // files saved earlier could not be found under the new names.
    for (const std::string& entry :
         {kSettingSoundEntry, kBestScoreEntry, kOurgamesLengthEntry, kOurgamesBangEntry}) {
        EXPECT_TRUE(content.contains(entry)) << ToHex(entry);
    }
}

TEST_F(GameDataTest, StoredValuesAreWholeCipherBlocksInBase64) {
    SettingsStore store(m_file);
    GameData data(store);
    // 8 cipher bytes give one "=" of padding, 16 give two.
    struct Case {
        const char* value;
        size_t length;
        const char* padding;
    } cases[] = {{"0", 12, "="}, {"1234567", 12, "="}, {"12345678", 24, "=="}, {"-2147483648", 24, "=="}};
    // Padding adds at least one byte before encryption. "1234567" has 7 bytes and fills one 8-byte
    // block, 12 characters in Base64; "12345678" already fills a block and needs a second, 16
    // bytes or 24 characters.
    for (const auto& c : cases) {
        data.SetValue(GameDataKey::BEST_SCORE, c.value);
        ASSERT_TRUE(store.Flush());
        const std::string stored = FileContent()[kBestScoreEntry].get<std::string>();
        EXPECT_EQ(stored.size(), c.length) << c.value;
        EXPECT_EQ(stored.substr(stored.find('=')), c.padding) << stored;
    }
}

TEST_F(GameDataTest, ValueSurvivesAcrossInstances) {
    SettingsStore store(m_file);
    {
        GameData data(store);
        data.SetValue(GameDataKey::BEST_SCORE, "120");
        EXPECT_EQ(data.GetValue(GameDataKey::BEST_SCORE), "120");
    }
    // Read before the explicit flush: the second instance gets the value through the shared store,
    // since the first one is already gone.
    EXPECT_EQ(GameData(store).GetValue(GameDataKey::BEST_SCORE), "120");
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(NextLaunchValue(GameDataKey::BEST_SCORE), "120");
    EXPECT_EQ(NextLaunchValue(GameDataKey::SETTING_SOUND), "1");
}

TEST_F(GameDataTest, CacheKeepsTextButStorageKeepsItsInteger) {
    struct Case {
        const char* value;
        const char* next_launch;
    } cases[] = {
        {"abc", "0"},        {" 42 ", "42"}, {"+7", "7"}, {"-15", "-15"},
        {"2147483648", "0"}, {"12a", "0"},   {"", "0"},   {"-2147483648", "-2147483648"},
    };
    for (const auto& c : cases) {
        // The file is kept from case to case, so "2147483648" starts with "-15" stored. The "0" it
        // must leave is therefore a written value, not an untouched default.
        SettingsStore store(m_file);
        GameData data(store);
        data.SetValue(GameDataKey::OURGAMES_LENGTH, c.value);
        EXPECT_EQ(data.GetValue(GameDataKey::OURGAMES_LENGTH), c.value);
        ASSERT_TRUE(store.Flush());
        EXPECT_EQ(NextLaunchValue(GameDataKey::OURGAMES_LENGTH), c.next_launch) << c.value;
    }
}

TEST_F(GameDataTest, EmptyOrDamagedEntriesGiveTheDefaultNextLaunch) {
    {
        SettingsStore store(m_file);
        GameData data(store);
        // Both values differ from their defaults, "1" and "0", so a default seen later cannot be a
        // value that survived.
        data.SetValue(GameDataKey::SETTING_SOUND, "0");
        data.SetValue(GameDataKey::BEST_SCORE, "99");
        // The encryption of the empty text, and an entry that is not Base64 at all.
        EncryptPrefs(store).SetString("SETTING_SOUND", "");
        // Goes to the store directly under the stored name, because EncryptPrefs would turn the
        // text into a valid entry.
        store.SetString(kBestScoreEntry, "garbage");
        ASSERT_TRUE(store.Save());
    }
    SettingsStore store(m_file);
    GameData data(store);
    EXPECT_EQ(data.GetValue(GameDataKey::SETTING_SOUND), "1");
    EXPECT_EQ(data.GetValue(GameDataKey::BEST_SCORE), "0");
    EXPECT_EQ(EncryptPrefs(store).GetString("SETTING_SOUND"), "1") << "the default is written back";
}

TEST_F(GameDataTest, GetDataReportsEmptyTextAsAbsent) {
    SettingsStore store(m_file);
    GameData data(store);
    // Emptied behind the back of data, which was built while the default "0" was in place. The
    // nullopt below shows that GetData looks at the store, not at text held since construction.
    EncryptPrefs(store).SetString("OURGAMES_BANG", "");
    EXPECT_EQ(data.GetData("OURGAMES_BANG"), std::nullopt);
    EXPECT_EQ(data.GetData("SETTING_SOUND"), "1");
    EXPECT_EQ(data.GetData("NOT_A_KEY"), std::nullopt);
}

TEST_F(GameDataTest, SaveDataIgnoresUnknownNames) {
    SettingsStore store(m_file);
    GameData data(store);
    data.SaveData("NOT_A_KEY");
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(FileContent().size(), CustomEnum::GameDataKeyNames.size());
}
