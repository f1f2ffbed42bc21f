/*
 * Checks how EncryptPrefs keeps encrypted text in a SettingsStore: the exact form on disk, reading
 * back, damaged entries and deletion. The fixture gives each test its own settings file in a
 * temporary folder. Tests that care about the disk flush the store and then open a second one on
 * the same file, so they see what was written and not what the first store holds in memory.
 */
#include "base/encrypt_prefs.h"

#include <gtest/gtest.h>

#include "base/stored_entry_names.h"
#include "platform/storage/settings_store.h"
#include "support/temp_folder.h"

using engine::SettingsStore;
using namespace test_support;

namespace {

// The order of the members matters: each is built from the one above it, and destruction runs
// backwards, so the store is gone before its folder.
class EncryptPrefsTest : public testing::Test {
protected:
    TempFolder m_temp;
    std::filesystem::path m_file = m_temp / "settings.json";
    SettingsStore m_store{m_file};
    EncryptPrefs m_prefs{m_store};
};

}  // namespace

TEST_F(EncryptPrefsTest, WritesEntriesInTheReferenceFormat) {
    if (std::string_view(EncryptPrefs::DEFAULT_ENCRYPT_KEY) != kDefaultPassphrase) {
        GTEST_SKIP() << "the reference values are for the default passphrase";
    }
    // The stored texts are base64 of whole 8-byte blocks. "120" is padded to one block, while
    // "12345678" already fills one, so padding adds a second and 16 bytes are stored.
    struct Case {
        const char* key;
        const char* value;
        const std::string& entry;
        const char* stored;
    } cases[] = {
        {"SETTING_SOUND", "1", kSettingSoundEntry, "3rO/fzGrqiw="},
        {"BEST_SCORE", "120", kBestScoreEntry, "EL8UBL77fAA="},
        {"OURGAMES_LENGTH", "12345678", kOurgamesLengthEntry, "HPJi72kJPzBU6yG+rLI+Aw=="},
        {"OURGAMES_BANG", "h\xc3\xa9", kOurgamesBangEntry, "okApVfW4Fr4="},
    };
    for (const auto& c : cases) m_prefs.SetString(c.key, c.value);
    ASSERT_TRUE(m_store.Flush());  // the writes run in the background
    SettingsStore reloaded(m_file);
    for (const auto& c : cases) {
        EXPECT_EQ(reloaded.GetString(c.entry), c.stored) << c.key;
        EXPECT_EQ(EncryptPrefs(reloaded).GetString(c.key), c.value) << c.key;
    }
}

TEST_F(EncryptPrefsTest, ReadsBackAnyTextAndNothingForUnknownKeys) {
    m_prefs.SetString("any key \xe2\x82\xac", "");
    m_prefs.SetString("other", "a longer value spanning several cipher blocks");
    // A stored empty text comes back as "", distinct from the nullopt of a key that was never
    // written.
    EXPECT_EQ(m_prefs.GetString("any key \xe2\x82\xac"), "");
    EXPECT_EQ(m_prefs.GetString("other"), "a longer value spanning several cipher blocks");
    EXPECT_EQ(m_prefs.GetString("never written"), std::nullopt);
}

TEST_F(EncryptPrefsTest, DamagedEntriesReadAsAbsent) {
    if (std::string_view(EncryptPrefs::DEFAULT_ENCRYPT_KEY) != kDefaultPassphrase) {
        GTEST_SKIP() << "the damaged values are made for the default passphrase";
    }
    // Each entry breaks at a different stage: nothing to decode, bad base64, a wrong block length,
    // and lastly padding that is invalid although the block itself decrypts.
    const char* damaged[] = {
        "",
        "not base64!",
        "EL8UBL77fAA",  // cut short
        "EL8UBL77fAA=\n",
        "QUJD",          // 3 bytes: not whole cipher blocks
        "yKDaWGITgys=",  // a block that decrypts to "AAAAAAA" and a zero padding byte
    };
    for (const char* stored : damaged) {
        m_store.SetString(kBestScoreEntry, stored);
        EXPECT_EQ(m_prefs.GetString("BEST_SCORE"), std::nullopt) << stored;
    }
    // Shows that the entry name and passphrase are right, so the absent results above come from
    // the damage alone.
    m_store.SetString(kBestScoreEntry, "EL8UBL77fAA=");
    EXPECT_EQ(m_prefs.GetString("BEST_SCORE"), "120") << "the same entry undamaged";
}

TEST_F(EncryptPrefsTest, DeleteKeyRemovesTheEntryFromDisk) {
    m_prefs.SetString("BEST_SCORE", "5");
    m_prefs.SetString("SETTING_SOUND", "1");
    m_prefs.DeleteKey("BEST_SCORE");
    // Deleting an unknown key must do no harm: the other entry still reads back below.
    m_prefs.DeleteKey("never written");
    ASSERT_TRUE(m_store.Flush());
    SettingsStore reloaded(m_file);
    EXPECT_FALSE(reloaded.HasKey(kBestScoreEntry));
    EXPECT_EQ(EncryptPrefs(reloaded).GetString("BEST_SCORE"), std::nullopt);
    EXPECT_EQ(EncryptPrefs(reloaded).GetString("SETTING_SOUND"), "1");
}
