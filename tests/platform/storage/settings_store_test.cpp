#include "platform/storage/settings_store.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/temp_folder.h"

namespace fs = std::filesystem;
using engine::SettingsStore;
using test_support::TempFolder;
using namespace std::string_literals;

namespace {

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteText(const fs::path& file, std::string_view text) {
    std::ofstream(file, std::ios::binary) << text;
}

class SettingsStoreTest : public testing::Test {
protected:
    TempFolder m_temp;
    fs::path m_file = m_temp / "settings.json";
};

}  // namespace

TEST_F(SettingsStoreTest, StartsEmptyWithoutFile) {
    SettingsStore store(m_file);
    EXPECT_FALSE(store.HasKey("anything"));
    EXPECT_EQ(store.GetString("anything"), std::nullopt);
    EXPECT_EQ(store.file(), m_file);
    EXPECT_FALSE(fs::exists(m_file)) << "loading alone writes nothing";
}

TEST_F(SettingsStoreTest, EntriesSurviveARestartOnlyAfterSave) {
    const std::string keys[] = {
        "plain",
        "\xEF\xBF\xBD\x01\x1f\x7f\xEF\xBF\xBD",  // what digest-derived names look like
        "\0nul inside\0"s,
        "quote \" backslash \\ slash / tab \t newline \n",
        "\xf0\x9f\x8e\x88 \xed\x95\x9c",
        "",
    };
    {
        SettingsStore store(m_file);
        for (const auto& key : keys) store.SetString(key, "value of " + key);
        store.SetString("empty", "");
        EXPECT_EQ(store.GetString(keys[1]), "value of " + keys[1]) << "readable before saving";
        SettingsStore unsaved(m_file);
        EXPECT_FALSE(unsaved.HasKey("plain")) << "nothing reaches the file before Save";
        ASSERT_TRUE(store.Save());
    }
    SettingsStore reloaded(m_file);
    for (const auto& key : keys) EXPECT_EQ(reloaded.GetString(key), "value of " + key) << key;
    EXPECT_EQ(reloaded.GetString("empty"), "");
    EXPECT_TRUE(reloaded.HasKey("empty"));
}

TEST_F(SettingsStoreTest, SetReplacesAndDeleteRemoves) {
    {
        SettingsStore store(m_file);
        store.SetString("a", "1");
        store.SetString("a", "2");
        store.SetString("b", "x");
        store.DeleteKey("b");
        store.DeleteKey("never there");
        EXPECT_EQ(store.GetString("a"), "2");
        EXPECT_FALSE(store.HasKey("b"));
        ASSERT_TRUE(store.Save());
    }
    SettingsStore reloaded(m_file);
    EXPECT_EQ(reloaded.GetString("a"), "2");
    EXPECT_FALSE(reloaded.HasKey("b"));
}

TEST_F(SettingsStoreTest, InvalidUtf8ReadsTheSameBeforeAndAfterRestart) {
    SettingsStore store(m_file);
    store.SetString("k\xff", "v\xc0\xaf");
    const std::string key = "k\xEF\xBF\xBD";
    EXPECT_EQ(store.GetString(key), "v\xEF\xBF\xBD\xEF\xBF\xBD");
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(SettingsStore(m_file).GetString(key), "v\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST_F(SettingsStoreTest, CreatesMissingFolders) {
    const fs::path file = m_temp / "a" / "b" / "settings.json";
    SettingsStore store(file);
    store.SetString("k", "v");
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(SettingsStore(file).GetString("k"), "v");
}

TEST_F(SettingsStoreTest, TemporaryFileLeftByACrashIsHarmless) {
    {
        SettingsStore store(m_file);
        store.SetString("k", "old");
        ASSERT_TRUE(store.Save());
    }
    WriteText(m_temp / "settings.json.tmp-A1b2C3", "{\"k\": \"half wri");
    SettingsStore store(m_file);
    EXPECT_EQ(store.GetString("k"), "old");
    store.SetString("k", "new");
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(SettingsStore(m_file).GetString("k"), "new");
    EXPECT_FALSE(fs::exists(m_temp / "settings.json.corrupt-1"));
}

TEST_F(SettingsStoreTest, UnparsableFileIsSetAsideAndKept) {
    const std::string contents[] = {
        "",
        "not json",
        "{\"k\": \"truncated",
        "[\"an\", \"array\"]",
        "\"a string\"",
        "{\"k\": 5}",
        "{\"k\": {\"nested\": \"x\"}}",
        "{\"k\": \"\xff bad utf-8\"}",
        "{\"k\": \"\\ud800 lone surrogate\"}",
    };
    for (const auto& content : contents) {
        TempFolder temp;
        const fs::path file = temp / "settings.json";
        WriteText(file, content);
        SettingsStore store(file);
        EXPECT_FALSE(store.HasKey("k")) << content;
        EXPECT_FALSE(fs::exists(file)) << content;
        EXPECT_EQ(ReadText(temp / "settings.json.corrupt-1"), content);
        store.SetString("k", "fresh");
        EXPECT_TRUE(store.Save());
        EXPECT_EQ(SettingsStore(file).GetString("k"), "fresh") << content;
    }
}

TEST_F(SettingsStoreTest, EarlierSetAsideFilesAreNeverOverwritten) {
    WriteText(m_file, "first");
    SettingsStore first(m_file);
    WriteText(m_file, "second");
    SettingsStore second(m_file);
    EXPECT_EQ(ReadText(m_temp / "settings.json.corrupt-1"), "first");
    EXPECT_EQ(ReadText(m_temp / "settings.json.corrupt-2"), "second");
}

TEST_F(SettingsStoreTest, UnreadableFileIsSetAside) {
    fs::create_directories(m_file / "inner");  // a folder where the file should be
    SettingsStore store(m_file);
    EXPECT_FALSE(store.HasKey("k"));
    EXPECT_TRUE(fs::is_directory(m_temp / "settings.json.corrupt-1" / "inner"));
    store.SetString("k", "v");
    EXPECT_TRUE(store.Save());
}

TEST_F(SettingsStoreTest, FailedSaveKeepsEntriesForALaterSave) {
    // A file where the folder should be makes the folder impossible to create, whoever runs the test.
    const fs::path blocker = m_temp / "blocker";
    WriteText(blocker, "x");
    SettingsStore store(blocker / "settings.json");
    store.SetString("k", "v");
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(store.GetString("k"), "v");

    fs::remove(blocker);
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(SettingsStore(blocker / "settings.json").GetString("k"), "v");
}
