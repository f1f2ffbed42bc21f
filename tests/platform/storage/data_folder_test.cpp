/*
 * Tests the file layer beneath the saved data: atomic writes, reads that can refuse links, the
 * choice of a default data folder, the clearing of leftover temporary files and the lock on a
 * folder. Tests work in temporary folders, and small guard objects change the environment or the
 * umask and put them back when they go out of scope. A noting store stands in for the platform to
 * reveal the order of steps within a write. Some tests start a whole engine, to show that it
 * applies the same lock, clean-up and link rules to its own folder.
 */
#include "platform/storage/data_folder.h"

#include <errno.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "platform/runtime/engine.h"
#include "platform/storage/local_file_store.h"
#include "platform/storage/settings_store.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;
using test_support::TempFolder;

namespace {

// An iterator can't become a byte, so the braces choose the range constructor. No terminating zero
// is added.
std::vector<uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

// Binary mode keeps the bytes as given, and the stream closes at the end of the statement, before
// anything reads the file.
void WriteText(const fs::path& file, std::string_view text) {
    std::ofstream(file, std::ios::binary) << text;
}

// Sorted because a directory iterator promises no order. Folders are listed too, but not what is
// inside them.
std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Sets (or, given nullopt, unsets) an environment variable for one test and restores it afterwards.
class ScopedEnv {
public:
    // The old value is copied before the change, since setenv may invalidate what getenv returned.
    // Only the pointer to the name is kept, so the name must outlive the object, as a literal
    // does.
    ScopedEnv(const char* name, const std::optional<std::string>& value) : m_name(name) {
        if (const char* old = getenv(name)) m_old = old;
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }
    // No old value means the variable was not set, which is different from being set to an empty
    // string, so it is removed again.
    ~ScopedEnv() {
        if (m_old) {
            setenv(m_name, m_old->c_str(), 1);
        } else {
            unsetenv(m_name);
        }
    }

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

// Sets the process's umask for one test and restores it afterwards.
class ScopedUmask {
public:
    // The umask can't be read without setting it, but setting it returns the old one, so a single
    // call does both. It applies to the whole process.
    explicit ScopedUmask(mode_t mask) : m_old(::umask(mask)) {}
    ~ScopedUmask() { ::umask(m_old); }

private:
    mode_t m_old;
};

// Looks at a link itself rather than its target, and masks off the file type so that only the
// permission bits are compared.
mode_t ModeOf(const fs::path& path) {
    // Zeroed, so a failed lstat gives mode 0, which no test here expects.
    struct stat info {};
    ::lstat(path.c_str(), &info);
    return info.st_mode & 07777;
}

// Has to match the name the store picks below TMPDIR. The user id keeps the folders of different
// users apart.
std::string OwnTemporaryName() {
    return "pello-" + std::to_string(::getuid());
}

using LockState = engine::DataFolderLock::State;

// The folder stays locked for as long as the returned object lives. Asking for the state of an
// unnamed result therefore takes the lock and lets go of it within one statement.
engine::DataFolderLock Lock(const fs::path& folder) {
    return engine::LocalFileStore().LockDataFolder(folder);
}

// A store of another platform, which notes what each write asks of it.
class NotingStore final : public engine::FileStore {
public:
    explicit NotingStore(bool syncs = true) : m_syncs(syncs) {}
    fs::path DefaultDataFolder() const override { return {}; }
    engine::DataFolderLock LockDataFolder(const fs::path&) const override { return engine::DataFolderLock(); }
    bool SyncFile(int) const override {
        notes.push_back("sync");
        // Gives the failing test a known error to look for after the write has cleaned up.
        errno = EIO;
        return m_syncs;
    }
    void Committed(const fs::path& file) const override {
        // Reads the file by its final name at the moment of the call, so the note shows whether
        // the new content was already in place.
        const auto bytes = engine::ReadFile(file);
        notes.push_back("committed " + (bytes ? std::string(bytes->begin(), bytes->end()) : "nothing"));
    }
    // Mutable because the store's functions are const but still have to take notes.
    mutable std::vector<std::string> notes;

private:
    bool m_syncs;
};

engine::EngineOptions NullOptions(const fs::path& folder) {
    engine::EngineOptions options;
    options.graphics = engine::GraphicsMode::Null;
    // Given explicitly, so that the engine works in the test's folder and not in the user's own.
    options.dataFolder = folder;
    return options;
}

}  // namespace

TEST(DataFolder, WritesAndReadsBinaryContent) {
    TempFolder temp;
    const fs::path file = temp / "data.bin";
    // Zero bytes would end a C string early, and the others would reveal any treatment as text.
    const std::vector<uint8_t> bytes = {0, 1, 0xFF, 0, 0x80, '\n'};
    ASSERT_TRUE(engine::WriteFileAtomically(file, bytes));
    EXPECT_EQ(engine::ReadFile(file), bytes);

    ASSERT_TRUE(engine::WriteFileAtomically(file, Bytes("shorter")));
    EXPECT_EQ(engine::ReadFile(file), Bytes("shorter"));
    // Empty content still makes a file, and reading it gives an empty vector rather than the
    // nullopt of a failed read.
    ASSERT_TRUE(engine::WriteFileAtomically(file, {}));
    EXPECT_EQ(engine::ReadFile(file), std::vector<uint8_t>{});
    EXPECT_EQ(Names(temp.path()), std::vector<std::string>{"data.bin"}) << "no temporary file is left behind";
}

TEST(DataFolder, FailedWriteLeavesOldContentAndNoTemporaryFile) {
    TempFolder temp;
    // A folder where the file should be: the final rename must fail.
    fs::create_directory(temp / "taken");
    EXPECT_FALSE(engine::WriteFileAtomically(temp / "taken", Bytes("new")));
    EXPECT_TRUE(fs::is_directory(temp / "taken"));
    // A missing folder: the temporary file cannot even be made.
    EXPECT_FALSE(engine::WriteFileAtomically(temp / "missing" / "file", Bytes("new")));
    EXPECT_EQ(Names(temp.path()), std::vector<std::string>{"taken"});
}

TEST(DataFolder, AWriteIsSyncedBeforeItsRenameAndCommittedAfterIt) {
    TempFolder temp;
    const fs::path file = temp / "settings.json";
    WriteText(file, "old");
    const std::vector<uint8_t> bytes = Bytes("new");

    NotingStore store;
    ASSERT_TRUE(engine::WriteFileAtomically(file, bytes, engine::FileAccess::OwnerOnly, store));
    // Committed comes second and already sees the new content, so the rename lies between the two
    // notes.
    EXPECT_EQ(store.notes, (std::vector<std::string>{"sync", "committed new"}));

    NotingStore failing(/*syncs=*/false);
    // Cleared first, so the EIO found below can only come from this write. Removing the temporary
    // file must not overwrite it.
    errno = 0;
    EXPECT_FALSE(engine::WriteFileAtomically(file, Bytes("lost"), engine::FileAccess::OwnerOnly, failing));
    EXPECT_EQ(errno, EIO);
    EXPECT_EQ(failing.notes, std::vector<std::string>{"sync"}) << "never committed";
    EXPECT_EQ(engine::ReadFile(file), bytes);
    EXPECT_EQ(std::distance(fs::directory_iterator(temp.path()), fs::directory_iterator()), 1)
        << "no temporary file left";
}

TEST(DataFolder, ReadFileFailsOnMissingFileAndFolder) {
    TempFolder temp;
    EXPECT_EQ(engine::ReadFile(temp / "missing"), std::nullopt);
    // On POSIX systems a folder can be opened for reading and fails only at the read, so this is a
    // separate case from the missing file.
    EXPECT_EQ(engine::ReadFile(temp.path()), std::nullopt);
}

TEST(DataFolder, EnsureFolderAndFileExists) {
    TempFolder temp;
    const fs::path nested = temp / "a" / "b" / "c";
    EXPECT_TRUE(engine::EnsureFolder(nested));
    EXPECT_TRUE(engine::EnsureFolder(nested)) << "an existing folder is fine";
    EXPECT_TRUE(fs::is_directory(nested));
    EXPECT_FALSE(engine::FileExists(nested)) << "a folder is not a file";

    WriteText(temp / "file", "x");
    EXPECT_TRUE(engine::FileExists(temp / "file"));
    EXPECT_FALSE(engine::FileExists(temp / "nothing"));
    EXPECT_FALSE(engine::EnsureFolder(temp / "file")) << "a file is in the way";
    // The file is in the way further up the path here, not at its end.
    EXPECT_FALSE(engine::EnsureFolder(temp / "file" / "below"));
}

TEST(DataFolder, DefaultFolderIsThePerUserPreferencePath) {
    TempFolder temp;
    ScopedEnv data_home("XDG_DATA_HOME", temp.path().string());
    const fs::path folder = engine::LocalFileStore().DefaultDataFolder();
    EXPECT_EQ(folder, temp / "studio" / "Pello");
    // Asking for the default folder also creates it, including the levels in between.
    EXPECT_TRUE(fs::is_directory(folder));
}

TEST(DataFolder, DefaultFolderFallsBackToHome) {
    TempFolder temp;
    WriteText(temp / "not-a-folder", "x");
    // No folder can be made below a file.
    ScopedEnv data_home("XDG_DATA_HOME", (temp / "not-a-folder").string());
    // Points at the test's folder, so the fallback can't write to the real home.
    ScopedEnv home("HOME", temp.path().string());
    const fs::path folder = engine::LocalFileStore().DefaultDataFolder();
    EXPECT_EQ(folder, temp / ".local" / "share" / "studio" / "Pello");
    EXPECT_TRUE(fs::is_directory(folder));
    // Only the owner may enter, whatever the umask of the test run.
    EXPECT_EQ(ModeOf(folder), 0700u);
}

TEST(DataFolder, WithoutAnAbsoluteHomeTheDataGoesToAPrivateTemporaryFolder) {
    const std::optional<std::string> unset;
    // Unset, empty and relative values all count as no home. A relative one would otherwise put
    // the data wherever the program was started.
    struct Case {
        std::optional<std::string> dataHome, home;
    } cases[] = {
        {unset, unset},
        {unset, ""},
        {"", ""},
        {"relative/data", "relative/home"},
    };
    for (const Case& c : cases) {
        TempFolder temp;
        fs::create_directory(temp / "work");
        const fs::path workingFolder = fs::current_path();
        // An empty working folder, so anything made from a relative path would be seen in it.
        fs::current_path(temp / "work");
        ScopedEnv tmpdir("TMPDIR", temp.path().string());
        ScopedEnv data_home("XDG_DATA_HOME", c.dataHome);
        ScopedEnv home("HOME", c.home);
        const fs::path folder = engine::LocalFileStore().DefaultDataFolder();
        // Put back before the checks and before the temporary folder goes away, so that the
        // process isn't left in a deleted folder.
        fs::current_path(workingFolder);
        const std::string shown = c.dataHome.value_or("(unset)") + " " + c.home.value_or("(unset)");
        EXPECT_EQ(folder, temp / OwnTemporaryName()) << shown;
        EXPECT_TRUE(fs::is_directory(folder)) << shown;
        EXPECT_EQ(ModeOf(folder), 0700u) << shown;
        EXPECT_TRUE(fs::is_empty(temp / "work")) << "nothing in the working folder: " << shown;
    }
}

TEST(DataFolder, ATemporaryFolderThatIsNotThisUsersPrivateOneIsPassedOver) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
    } cases[] = {
        {"a link to another folder",
         [](const fs::path& at) {
             fs::create_directory(at.parent_path() / "elsewhere");
             // The target has the right permissions, so being a link is the only thing that can
             // rule it out.
             fs::permissions(at.parent_path() / "elsewhere", fs::perms::owner_all);
             fs::create_directory_symlink(at.parent_path() / "elsewhere", at);
         }},
        {"a folder others may enter",
         [](const fs::path& at) {
             fs::create_directory(at);
             // This is mode 0755: a real folder of the right owner, ruled out only because others
             // can read and enter it.
             fs::permissions(at, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                     fs::perms::others_read | fs::perms::others_exec);
         }},
        {"a file", [](const fs::path& at) { WriteText(at, "x"); }},
    };
    for (const Case& c : cases) {
        TempFolder temp;
        const fs::path taken = temp / OwnTemporaryName();
        c.make(taken);
        ScopedEnv tmpdir("TMPDIR", temp.path().string());
        ScopedEnv data_home("XDG_DATA_HOME", std::nullopt);
        ScopedEnv home("HOME", std::nullopt);
        const fs::path folder = engine::LocalFileStore().DefaultDataFolder();
        EXPECT_NE(folder, taken) << c.name;
        EXPECT_EQ(folder.parent_path(), temp.path()) << c.name;
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix: the usual name, a dash and then something more.
        EXPECT_EQ(folder.filename().string().rfind(OwnTemporaryName() + "-", 0), 0u) << folder;
        // Examines the entry itself, so a link to a folder would not pass.
        EXPECT_TRUE(fs::is_directory(fs::symlink_status(folder))) << c.name;
        EXPECT_EQ(ModeOf(folder), 0700u) << c.name;
    }
}

TEST(DataFolder, SavedDataIsPrivateAndPicturesFollowTheUmask) {
    TempFolder temp;
    // UserDefault starts from 0666 and loses the umask's bits: 022 gives 0644, 002 gives 0664 and
    // 077 gives 0600. OwnerOnly is 0600 under either umask tried.
    struct Case {
        mode_t umask;
        engine::FileAccess access;
        mode_t expected;
    } cases[] = {
        {022, engine::FileAccess::OwnerOnly, 0600},   {002, engine::FileAccess::OwnerOnly, 0600},
        {022, engine::FileAccess::UserDefault, 0644}, {002, engine::FileAccess::UserDefault, 0664},
        {077, engine::FileAccess::UserDefault, 0600},
    };
    for (const Case& c : cases) {
        ScopedUmask mask(c.umask);
        const fs::path file = temp / "file";
        ASSERT_TRUE(engine::WriteFileAtomically(file, Bytes("x"), c.access));
        EXPECT_EQ(ModeOf(file), c.expected) << std::oct << c.umask;
        // Removed so that no row can take over the mode of the file before it.
        fs::remove(file);
    }
}

TEST(DataFolder, TemporaryFilesOfInterruptedWritesAreRemoved) {
    TempFolder temp;
    fs::create_directories(temp / "ourgames" / "deeper");
    fs::create_directory(temp / "kept.tmp-ABCDEF");  // a folder, whatever its name
    const struct Entry {
        fs::path path;
        bool orphan;
    } entries[] = {
        {"settings.json.tmp-A1b2C3", true},
        {"ourgames/banner.png.tmp-zZ09aa", true},
        {"settings.json", false},
        {"settings.json.corrupt-1", false},
        {"notes.tmp-ABCDE", false},               // five characters: not ours
        {"notes.tmp-ABCDEFG", false},             // seven
        {"notes.tmp-AB_DEF", false},              // not a letter or digit
        {".tmp-ABCDEF", false},                   // no file it belonged to
        {"ourgames/deeper/x.tmp-ABCDEF", false},  // further down than anything we write
    };
    for (const Entry& e : entries) WriteText(temp / e.path, "x");
    // One at the top and one in a direct subfolder, which is as deep as the search goes.
    EXPECT_EQ(engine::RemoveOrphanTemporaryFiles(temp.path()), 2);
    for (const Entry& e : entries) EXPECT_EQ(fs::exists(temp / e.path), !e.orphan) << e.path;
    EXPECT_TRUE(fs::is_directory(temp / "kept.tmp-ABCDEF"));
    // A missing folder counts as having nothing to remove.
    EXPECT_EQ(engine::RemoveOrphanTemporaryFiles(temp / "missing"), 0);
}

TEST(DataFolder, TheEngineHoldsItsFolderAndClearsInterruptedWritesWhenItStarts) {
    TempFolder temp;
    WriteText(temp / "settings.json.tmp-Q1w2E3", "{\"half");
    {
        engine::Engine started(NullOptions(temp.path()));
        EXPECT_FALSE(started.dataFolderInUse());
        // The clean-up belongs to the engine's start, so it is done by the time the constructor
        // returns.
        EXPECT_FALSE(fs::exists(temp / "settings.json.tmp-Q1w2E3"));
        EXPECT_EQ(Lock(temp.path()).state(), LockState::InUse) << "held while it lives";
    }
    EXPECT_EQ(Lock(temp.path()).state(), LockState::Held) << "and let go of at its end";
}

TEST(DataFolder, AnEngineOnAFolderInUseLeavesTheOtherCopysWritesAlone) {
    TempFolder temp;
    WriteText(temp / "settings.json.tmp-Q1w2E3", "{\"half");
    // Kept in a named variable so that the lock lasts to the end of the test; an unnamed one would
    // be released before the engine starts.
    const engine::DataFolderLock firstCopy = Lock(temp.path());
    ASSERT_EQ(firstCopy.state(), LockState::Held);
    // The engine still starts on a folder that is in use. It reports this and skips the clean-up,
    // because the temporary file may belong to the copy holding the lock.
    engine::Engine second(NullOptions(temp.path()));
    EXPECT_TRUE(second.dataFolderInUse());
    EXPECT_TRUE(fs::exists(temp / "settings.json.tmp-Q1w2E3")) << "a write in progress, not an orphan";
}

TEST(DataFolder, OneLockAtATimeHoldsAFolder) {
    TempFolder temp, other;
    // Held in an optional so that the lock can be released in the middle of the test.
    std::optional<engine::DataFolderLock> first = Lock(temp.path());
    EXPECT_EQ(first->state(), LockState::Held);
    // Two opens of the lock file shut each other out within one process as between two.
    EXPECT_EQ(Lock(temp.path()).state(), LockState::InUse);
    EXPECT_EQ(Lock(other.path()).state(), LockState::Held) << "another folder is free";
    first.reset();
    EXPECT_EQ(Lock(temp.path()).state(), LockState::Held);

    // Where no lock file can be had, the folder is used without one, and nothing is made elsewhere.
    TempFolder linked;
    WriteText(other / "theirs", "x");
    fs::create_symlink(other / "theirs", linked / engine::DataFolderLock::kFileName);
    // Unlocked is not InUse: no lock could be taken, but nobody else is known to hold the folder
    // either.
    EXPECT_EQ(Lock(linked.path()).state(), LockState::Unlocked) << "a link in its place";
    // Creating or truncating the lock file through the link would have changed this content.
    EXPECT_EQ(engine::ReadFile(other / "theirs"), Bytes("x"));
    EXPECT_EQ(Lock(temp / "missing").state(), LockState::Unlocked);
}

TEST(DataFolder, LinksInsideTheDataFolderAreNotFollowed) {
    TempFolder data, elsewhere;
    WriteText(elsewhere / "picture.png", "theirs");
    fs::create_directory_symlink(elsewhere.path(), data / "ourgames");
    fs::create_symlink(elsewhere / "picture.png", data / "screenShot.png");

    // Cleared so that ELOOP can only come from the call below.
    errno = 0;
    EXPECT_FALSE(engine::EnsureFolder(data / "ourgames"));
    EXPECT_EQ(errno, ELOOP);
    // A link higher up the path is refused as well, before anything is made behind it.
    EXPECT_FALSE(engine::EnsureFolder(data / "ourgames" / "deeper"));
    EXPECT_FALSE(fs::exists(elsewhere / "deeper")) << "nothing made outside";
    EXPECT_FALSE(engine::IsFolderWithoutLinks(data / "ourgames"));
    EXPECT_TRUE(engine::IsFolderWithoutLinks(data.path()));

    EXPECT_EQ(engine::ReadFile(data / "screenShot.png", engine::Links::Refuse), std::nullopt);
    EXPECT_EQ(errno, ELOOP);
    // Here the last part is a plain file and the link is the folder above it. O_NOFOLLOW on an
    // open guards only the last part, so the folders need a check of their own.
    EXPECT_EQ(engine::ReadFile(data / "ourgames" / "picture.png", engine::Links::Refuse), std::nullopt);
    // Without Links::Refuse the same link is followed.
    EXPECT_EQ(engine::ReadFile(data / "screenShot.png"), Bytes("theirs")) << "a file the user names is read";
}

TEST(DataFolder, TheDataFolderGivenMayItselfBeALink) {
    TempFolder real, links;
    fs::create_directory_symlink(real.path(), links / "data");
    engine::Engine e(NullOptions(links / "data"));
    // The engine works from the resolved path, so the link it was given doesn't trip the refusal
    // of links when folders and files are made below it.
    EXPECT_EQ(e.dataFolder(), real.path()) << "resolved once";
    EXPECT_TRUE(engine::EnsureFolder(e.dataFolder() / "ourgames"));
    e.settings().SetString("k", "v");
    e.settings().Save();
    // The result of Flush tells whether the settings reached the disk; the check after it looks in
    // the real folder, not through the link.
    EXPECT_TRUE(e.settings().Flush());
    EXPECT_TRUE(fs::is_regular_file(real / "settings.json"));
}
