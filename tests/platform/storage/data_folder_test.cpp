#include "platform/storage/data_folder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <string>

#include "support/temp_folder.h"

namespace fs = std::filesystem;
using test_support::TempFolder;

namespace {

std::vector<uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

void WriteText(const fs::path& file, std::string_view text) {
    std::ofstream(file, std::ios::binary) << text;
}

std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Sets an environment variable for one test and restores it afterwards.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : m_name(name) {
        if (const char* old = getenv(name)) m_old = old;
        setenv(name, value.c_str(), 1);
    }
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

}  // namespace

TEST(DataFolder, WritesAndReadsBinaryContent) {
    TempFolder temp;
    const fs::path file = temp / "data.bin";
    const std::vector<uint8_t> bytes = {0, 1, 0xFF, 0, 0x80, '\n'};
    ASSERT_TRUE(engine::WriteFileAtomically(file, bytes));
    EXPECT_EQ(engine::ReadFile(file), bytes);

    ASSERT_TRUE(engine::WriteFileAtomically(file, Bytes("shorter")));
    EXPECT_EQ(engine::ReadFile(file), Bytes("shorter"));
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

TEST(DataFolder, ReadFileFailsOnMissingFileAndFolder) {
    TempFolder temp;
    EXPECT_EQ(engine::ReadFile(temp / "missing"), std::nullopt);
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
    EXPECT_FALSE(engine::EnsureFolder(temp / "file" / "below"));
}

TEST(DataFolder, DefaultFolderIsThePerUserPreferencePath) {
    TempFolder temp;
    ScopedEnv data_home("XDG_DATA_HOME", temp.path().string());
    const fs::path folder = engine::DefaultDataFolder();
    EXPECT_EQ(folder, temp / "studio" / "Pello");
    EXPECT_TRUE(fs::is_directory(folder));
}

TEST(DataFolder, DefaultFolderFallsBackToHome) {
    TempFolder temp;
    WriteText(temp / "not-a-folder", "x");
    // SDL cannot create its folder below a file, so it gives no path.
    ScopedEnv data_home("XDG_DATA_HOME", (temp / "not-a-folder").string());
    ScopedEnv home("HOME", temp.path().string());
    const fs::path folder = engine::DefaultDataFolder();
    EXPECT_EQ(folder, temp / ".local" / "share" / "Pello");
    EXPECT_TRUE(fs::is_directory(folder));
}
