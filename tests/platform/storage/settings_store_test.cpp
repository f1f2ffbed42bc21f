/*
 * Exercises a settings store against real files: what it makes of the file when constructed, when
 * a save is written, and how it behaves when the file or the disk is bad. Values live in memory
 * until Save hands them over; Flush, or the store's destructor, then waits for the write. Tests
 * therefore flush or close a store before a second one on the same path reads the result back. The
 * helpers work on the raw files, beside the store, and can make the disk fail for as long as a
 * handle lives.
 */
#include "platform/storage/settings_store.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

#include "support/disk_failures.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;
using engine::SavedFileState;
using engine::SettingsStore;
using test_support::TempFolder;
using namespace std::string_literals;

namespace {

// Binary mode keeps each byte as it is, so contents compare exactly. A file that cannot be opened
// reads as an empty string, the same as an empty file.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The stream is a temporary, so the file is closed when the statement ends. Earlier contents are
// replaced.
void WriteText(const fs::path& file, std::string_view text) {
    std::ofstream(file, std::ios::binary) << text;
}

std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // A directory iterator promises no order, so the names are sorted before they are compared
    // with a list.
    std::sort(names.begin(), names.end());
    return names;
}

// Puts `levels` copies of the brackets around `inner`: "[", "1", "]" and 3 give "[[[1]]]".
std::string Nested(std::string_view open, std::string_view inner, std::string_view close, int levels) {
    std::string text;
    for (int i = 0; i < levels; ++i) text += open;
    text += inner;
    for (int i = 0; i < levels; ++i) text += close;
    return text;
}

// A way for the disk to refuse saves in `folder`; it lasts while the returned handle lives.
struct DiskFailure {
    const char* name;
    // Permission bits do not stop root, so such a case is skipped when the tests run as root.
    bool bypassedByRoot;
    // Starts the failure. Dropping the last copy of the handle ends it and restores the folder.
    std::function<std::shared_ptr<void>(const fs::path& folder)> begin;
    engine::SaveFailure cause;  // as the player is told it
};

// A shared_ptr made from a null pointer and a deleter still calls the deleter when its last copy
// goes, so the handle works as a scope guard with nothing to own.
std::shared_ptr<void> OnEnd(std::function<void()> undo) {
    return std::shared_ptr<void>(nullptr, [undo = std::move(undo)](void*) { undo(); });
}

const DiskFailure kDiskFailures[] = {
    {"full disk", false, [](const fs::path&) { return std::make_shared<test_support::FileSizeLimit>(16); },
     engine::SaveFailure::NoSpace},
    {"folder replaced by a file", false,
     [](const fs::path& folder) {
         fs::path away = folder;
         // += appends characters without a separator: "data" becomes "data.away" next to it, not a
         // file inside it.
         away += ".away";
         fs::rename(folder, away);
         // With a plain file under the folder's name, no path below it can be opened or created,
         // not even by root.
         WriteText(folder, "x");
         // The paths are captured by value because the undo runs long after this call has
         // returned.
         return OnEnd([folder, away] {
             // The file has to go first: a folder cannot be renamed onto a regular file.
             fs::remove(folder);
             fs::rename(away, folder);
         });
     },
     engine::SaveFailure::Other},
    {"read-only folder", true,
     [](const fs::path& folder) {
         // Reading and entering the folder still work, so the old save stays readable; only
         // creating, renaming or removing entries is denied.
         fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
         return OnEnd([folder] { fs::permissions(folder, fs::perms::owner_all); });
     },
     engine::SaveFailure::NoPermission},
};

class SettingsStoreTest : public testing::Test {
protected:
    // Must stay above m_file, whose initialiser uses it.
    TempFolder m_temp;
    fs::path m_file = m_temp / "settings.json";
};

}  // namespace

TEST_F(SettingsStoreTest, StartsEmptyWithoutFile) {
    SettingsStore store(m_file);
    EXPECT_FALSE(store.HasKey("anything"));
    EXPECT_EQ(store.GetString("anything"), std::nullopt);
    EXPECT_EQ(store.file(), m_file);
    EXPECT_EQ(store.loadState(), SavedFileState::Missing);
    EXPECT_FALSE(store.writesRefused());
    // With nothing handed over, Flush has nothing to wait for and reports success.
    EXPECT_TRUE(store.Flush());
    EXPECT_FALSE(fs::exists(m_file)) << "loading alone writes nothing";
}

TEST_F(SettingsStoreTest, EntriesSurviveARestartOnlyAfterSave) {
    // Names that a careless writer would damage: control characters, quotes and backslashes, text
    // beyond ASCII and the empty name. The s suffix matters for the one with NULs: as a plain C
    // string it would end at its first byte and become a second empty key.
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
        // Each value contains its key, so values get the same awkward characters and a mix-up
        // between keys would show.
        for (const auto& key : keys) store.SetString(key, "value of " + key);
        store.SetString("empty", "");
        EXPECT_EQ(store.GetString(keys[1]), "value of " + keys[1]) << "readable before saving";
        // Opened while the first store already holds the entries in memory but has not saved them.
        SettingsStore unsaved(m_file);
        EXPECT_FALSE(unsaved.HasKey("plain")) << "nothing reaches the file before Save";
        ASSERT_TRUE(store.Save());
    }  // the store's end waits for its save
    SettingsStore reloaded(m_file);
    EXPECT_EQ(reloaded.loadState(), SavedFileState::Loaded);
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
        // Deleting a key that does not exist is allowed and changes nothing.
        store.DeleteKey("never there");
        EXPECT_EQ(store.GetString("a"), "2");
        EXPECT_FALSE(store.HasKey("b"));
        ASSERT_TRUE(store.Save());
    }
    SettingsStore reloaded(m_file);
    EXPECT_EQ(reloaded.GetString("a"), "2");
    EXPECT_FALSE(reloaded.HasKey("b"));
}

TEST_F(SettingsStoreTest, OnlyAChangeIsWritten) {
    SettingsStore store(m_file);
    store.SetString("a", "1");
    store.SetString("b", "2");
    // The byte \xff is not valid UTF-8 and is replaced when stored. The later step uses \xfe,
    // which cleans to the same key, so it sets an equal value on an existing entry and causes no
    // write.
    store.SetString("odd\xff", "x");
    const struct Step {
        const char* what;
        std::function<void()> change;
        // The running total after the step, not the writes of that step alone. A step that changes
        // nothing repeats the number before it.
        uint64_t writes;
    } steps[] = {
        {"the first save", [] {}, 1},
        {"nothing changed", [] {}, 1},
        {"the same value again", [&] { store.SetString("a", "1"); }, 1},
        {"a value that cleans to the same text", [&] { store.SetString("odd\xfe", "x"); }, 1},
        {"deleting a missing key", [&] { store.DeleteKey("missing"); }, 1},
        {"a new value", [&] { store.SetString("a", "3"); }, 2},
        {"deleting a key", [&] { store.DeleteKey("b"); }, 3},
        {"two changes, one save",
         [&] {
             // Both changes go out with one Save, so the total rises from 3 to 4, not to 5.
             store.SetString("a", "4");
             store.SetString("c", "5");
         },
         4},
    };
    for (const Step& step : steps) {
        step.change();
        EXPECT_TRUE(store.Save());
        // Save only hands the work over, so the count is read after the write has finished.
        EXPECT_TRUE(store.Flush());
        EXPECT_EQ(store.savesWritten(), step.writes) << step.what;
    }
    EXPECT_EQ(SettingsStore(m_file).GetString("c"), "5");
}

TEST_F(SettingsStoreTest, InvalidUtf8ReadsTheSameBeforeAndAfterRestart) {
    SettingsStore store(m_file);
    // Each bad byte becomes one U+FFFD, written EF BF BD. In the value, C0 can never start a
    // sequence and AF is a continuation byte with nothing before it, so two bytes give two
    // replacements.
    store.SetString("k\xff", "v\xc0\xaf");
    const std::string key = "k\xEF\xBF\xBD";
    // The cleaning happens on Set, not on saving: the cleaned key already finds the cleaned value
    // in memory.
    EXPECT_EQ(store.GetString(key), "v\xEF\xBF\xBD\xEF\xBF\xBD");
    ASSERT_TRUE(store.Save());
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(SettingsStore(m_file).GetString(key), "v\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST_F(SettingsStoreTest, CreatesMissingFolders) {
    // Neither "a" nor "b" exists yet, so the save has to create two levels.
    const fs::path file = m_temp / "a" / "b" / "settings.json";
    SettingsStore store(file);
    store.SetString("k", "v");
    ASSERT_TRUE(store.Save());
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(SettingsStore(file).GetString("k"), "v");
}

TEST_F(SettingsStoreTest, TemporaryFileLeftByACrashIsHarmless) {
    {
        SettingsStore store(m_file);
        store.SetString("k", "old");
        ASSERT_TRUE(store.Save());
    }
    // Looks like a save cut off in the middle of a value. The store must neither load it in place
    // of settings.json nor take it as a reason to set the good file aside.
    WriteText(m_temp / "settings.json.tmp-A1b2C3", "{\"k\": \"half wri");
    SettingsStore store(m_file);
    EXPECT_EQ(store.GetString("k"), "old");
    store.SetString("k", "new");
    ASSERT_TRUE(store.Save());
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(SettingsStore(m_file).GetString("k"), "new");
    EXPECT_FALSE(fs::exists(m_temp / "settings.json.corrupt-1"));
}

TEST_F(SettingsStoreTest, AFileWeDidNotWriteIsSetAsideAndKept) {
    // From no JSON at all to valid JSON of the wrong shape: only one object whose values are
    // strings counts as a settings file. The entries nested 60000 deep would exhaust the stack of
    // a parser that recurses without a limit, and the last one is a single level over the store's
    // own limit.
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
        Nested("[", "", "]", 60000),
        "{\"k\": " + Nested("{\"k\": ", "\"v\"", "}", 60000) + "}",
        Nested("[", "1", "]", SettingsStore::kLimits.maxDepth + 1),
    };
    for (const auto& content : contents) {
        // Failure messages show at most 40 characters, since the nested contents run to tens of
        // thousands.
        const std::string shown = content.substr(0, 40);
        // A new folder for each content, so the file set aside is number 1 each time.
        TempFolder temp;
        const fs::path file = temp / "settings.json";
        WriteText(file, content);
        SettingsStore store(file);
        EXPECT_EQ(store.loadState(), SavedFileState::SetAside) << shown;
        EXPECT_FALSE(store.HasKey("k")) << shown;
        EXPECT_FALSE(fs::exists(file)) << shown;
        // The rejected file is moved with its bytes unchanged, so nothing a player had is lost.
        EXPECT_EQ(ReadText(temp / "settings.json.corrupt-1"), content) << shown;
        // Setting the file aside frees its name, so the store can save again at once, unlike one
        // whose file is unreadable.
        store.SetString("k", "fresh");
        EXPECT_TRUE(store.Save());
        EXPECT_TRUE(store.Flush());
        EXPECT_EQ(SettingsStore(file).GetString("k"), "fresh") << shown;
    }
}

TEST_F(SettingsStoreTest, AFileOverTheSizeLimitIsSetAsideUnread) {
    const size_t limit = SettingsStore::kLimits.maxBytes;
    // A valid file padded with spaces to the size asked for.
    auto padded = [](size_t size) {
        std::string text = "{\"k\": \"v\"}";
        // JSON allows trailing spaces, so the padded text stays valid and the size alone decides
        // the outcome.
        text.resize(size, ' ');
        return text;
    };
    struct Case {
        size_t size;
        // The limit is inclusive: exactly maxBytes loads, one byte more is set aside.
        SavedFileState expected;
    } cases[] = {{limit, SavedFileState::Loaded}, {limit + 1, SavedFileState::SetAside}};
    for (const Case& c : cases) {
        TempFolder temp;
        WriteText(temp / "settings.json", padded(c.size));
        EXPECT_EQ(SettingsStore(temp / "settings.json").loadState(), c.expected) << c.size;
    }

    // 50 MB, sparse: the store must not need to read it to know it is not ours.
    { std::ofstream(m_file) << "{"; }
    fs::resize_file(m_file, 50'000'000);
    SettingsStore store(m_file);
    EXPECT_EQ(store.loadState(), SavedFileState::SetAside);
    // The full size shows that the file was moved as it was, not copied in part or cut.
    EXPECT_EQ(fs::file_size(m_temp / "settings.json.corrupt-1"), 50'000'000u);
}

TEST_F(SettingsStoreTest, EarlierSetAsideFilesAreNeverOverwritten) {
    WriteText(m_file, "first");
    // Constructing the store is what moves the bad file away. That leaves the name free for the
    // second bad file, which must then take the next number.
    SettingsStore first(m_file);
    WriteText(m_file, "second");
    SettingsStore second(m_file);
    EXPECT_EQ(ReadText(m_temp / "settings.json.corrupt-1"), "first");
    EXPECT_EQ(ReadText(m_temp / "settings.json.corrupt-2"), "second");
}

TEST_F(SettingsStoreTest, AFileThatCannotBeReadOrIsALinkIsLeftAloneAndNeverWritten) {
    TempFolder elsewhere;
    const fs::path outside = elsewhere / "theirs.json";
    struct Case {
        const char* name;
        // Set where the case relies on permission bits, which root passes over.
        bool bypassedByRoot;
        std::function<void(const fs::path&)> make;
        engine::SaveFailure cause;
    } cases[] = {
        {"a folder in its place", false, [](const fs::path& file) { fs::create_directories(file / "inner"); },
         engine::SaveFailure::Other},
        {"no permission to read", true,
         [](const fs::path& file) {
             WriteText(file, "{\"k\": \"theirs\"}");
             fs::permissions(file, fs::perms::none);
         },
         engine::SaveFailure::NoPermission},
        {"a link to a file elsewhere", false,
         [&](const fs::path& file) {
             WriteText(outside, "{\"k\": \"theirs\"}");
             fs::create_symlink(outside, file);
         },
         engine::SaveFailure::Other},
    };
    for (const Case& c : cases) {
        if (c.bypassedByRoot && test_support::RunningAsRoot()) continue;
        TempFolder temp;
        const fs::path file = temp / "settings.json";
        c.make(file);
        SettingsStore store(file);
        EXPECT_EQ(store.loadState(), SavedFileState::Unreadable) << c.name;
        EXPECT_TRUE(store.writesRefused()) << c.name;
        EXPECT_FALSE(store.HasKey("k")) << c.name;
        // The cause is found while loading, so the game can tell the player before anything is
        // lost.
        EXPECT_EQ(store.saveFailure(), c.cause) << "known before any save: " << c.name;
        store.SetString("k", "mine");
        // Here Save itself returns false, because the store will not hand over a write. On a disk
        // failure it returns true and only Flush tells.
        EXPECT_FALSE(store.Save()) << c.name;
        EXPECT_FALSE(store.Flush()) << c.name;
        // One refused Save counts once; the Flush after it adds nothing.
        EXPECT_EQ(store.saveFailures(), 1) << "a refused save counts: " << c.name;
        EXPECT_EQ(store.GetString("k"), "mine") << "the game plays on with it";
        EXPECT_EQ(Names(temp.path()), std::vector<std::string>{"settings.json"}) << c.name;
        // Gives back the right to read, without which the check below could not open the file. For
        // the link this acts on its target.
        fs::permissions(file, fs::perms::owner_all);
        // is_regular_file follows links, so the link case also comes this way and the text is read
        // from the file elsewhere.
        if (fs::is_regular_file(file)) {
            EXPECT_EQ(ReadText(file), "{\"k\": \"theirs\"}") << c.name;
        } else {
            EXPECT_TRUE(fs::is_directory(file / "inner")) << c.name;
        }
    }
}

TEST_F(SettingsStoreTest, AFailedSaveIsReportedKeepsTheOldFileAndIsTriedAgain) {
    for (const DiskFailure& failure : kDiskFailures) {
        if (failure.bypassedByRoot && test_support::RunningAsRoot()) continue;
        TempFolder temp;
        // A folder inside the temporary one, so that a failure can rename it or take its rights
        // away without touching the outer folder.
        const fs::path folder = temp / "data";
        const fs::path file = folder / "settings.json";
        SettingsStore store(file);
        store.SetString("k", "old");
        ASSERT_TRUE(store.Save());
        ASSERT_TRUE(store.Flush());
        const std::string old = ReadText(file);
        {
            const std::shared_ptr<void> failing = failure.begin(folder);
            // Longer than the 16 given to FileSizeLimit, so the full disk case cannot fit it. The
            // first save was made before the limit began.
            store.SetString("k", "new, and longer than the disk has room for");
            EXPECT_TRUE(store.Save()) << "handed over without waiting";
            EXPECT_FALSE(store.Flush()) << failure.name;
            EXPECT_EQ(store.saveFailures(), 1) << failure.name;
            EXPECT_TRUE(store.lastSaveFailed()) << failure.name;
            EXPECT_EQ(store.saveFailure(), failure.cause) << failure.name;
        }
        // Checked after the handle is gone, because while the folder is replaced by a file the old
        // save cannot be reached under its own path.
        EXPECT_EQ(ReadText(file), old) << failure.name;
        EXPECT_EQ(Names(folder), std::vector<std::string>{"settings.json"}) << "no temporary file left";

        // A failed write leaves its values counted as unsaved. Otherwise the rule that only a
        // change is written would skip this save and the new value would be lost.
        EXPECT_TRUE(store.Save()) << "tried again though nothing changed";
        EXPECT_TRUE(store.Flush()) << failure.name;
        EXPECT_FALSE(store.lastSaveFailed()) << failure.name;
        // saveFailures is a running total and stays at 1 after the success, while lastSaveFailed
        // follows the latest save.
        EXPECT_EQ(store.saveFailures(), 1) << failure.name;
        EXPECT_EQ(SettingsStore(file).GetString("k"), "new, and longer than the disk has room for");
    }
}

TEST_F(SettingsStoreTest, ADataFolderThatIsAFileFailsEverySaveUntilItIsGone) {
    // A file where the folder should be makes the folder impossible to create, whoever runs the test.
    const fs::path blocker = m_temp / "blocker";
    WriteText(blocker, "x");
    SettingsStore store(blocker / "settings.json");
    EXPECT_EQ(store.loadState(), SavedFileState::Missing) << "nothing there to protect";
    // Two rounds show that a failure does not stop later attempts: each is tried and counted,
    // which makes the total 2.
    for (const char* value : {"1", "2"}) {
        store.SetString("k", value);
        EXPECT_TRUE(store.Save());
        EXPECT_FALSE(store.Flush());
    }
    EXPECT_EQ(store.saveFailures(), 2);
    EXPECT_EQ(store.GetString("k"), "2");
    EXPECT_EQ(ReadText(blocker), "x");

    // The same store recovers without being reopened: its next save creates the folder where the
    // file was.
    fs::remove(blocker);
    store.SetString("k", "3");
    EXPECT_TRUE(store.Save());
    EXPECT_TRUE(store.Flush());
    EXPECT_FALSE(store.lastSaveFailed());
    EXPECT_EQ(SettingsStore(blocker / "settings.json").GetString("k"), "3");
}
