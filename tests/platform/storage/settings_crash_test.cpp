// A writer killed at random moments never costs the store more than the save it was making.
// tools/crash_test.sh runs this with many more kills.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/storage/data_folder.h"
#include "platform/storage/settings_store.h"
#include "support/kill_loop.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;
using engine::SavedFileState;
using engine::SettingsStore;

namespace {

// A save big enough to take a while, whose parts must agree with each other.
void SetCounter(SettingsStore& store, int64_t n) {
    store.SetString("counter", std::to_string(n));
    store.SetString("padding", std::string(8192, char('a' + n % 26)));
}

// The counter the file holds, or nullopt when it does not read as a whole save.
std::optional<int64_t> ReadCounter(const fs::path& file) {
    SettingsStore store(file);
    const auto counter = store.GetString("counter");
    if (store.loadState() != SavedFileState::Loaded || !counter) return std::nullopt;
    const int64_t n = std::stoll(*counter);
    if (store.GetString("padding") != std::string(8192, char('a' + n % 26))) return std::nullopt;
    return n;
}

}  // namespace

TEST(SettingsStoreCrashTest, AKilledWriterLeavesTheLastSaveOrTheNext) {
    test_support::TempFolder temp;
    const fs::path file = temp / "settings.json";
    {
        SettingsStore store(file);
        SetCounter(store, 0);
        store.Save();
    }
    test_support::KillLoop loop;
    const int kills = test_support::CrashKills();
    int64_t onDisk = 0;
    int lost = 0;
    for (int round = 0; round < kills; ++round) {
        const int64_t first = onDisk + 1;
        const std::optional<int64_t> reported = loop.RunAndKill([&](const auto& report) {
            SettingsStore store(file);
            for (int64_t n = first;; ++n) {
                SetCounter(store, n);
                store.Save();
                if (store.Flush()) report(n);
            }
        });
        const int64_t completed = reported.value_or(onDisk);
        const std::optional<int64_t> found = ReadCounter(file);
        if (!found || (*found != completed && *found != completed + 1)) {
            ++lost;
            ADD_FAILURE() << "round " << round << ": the last completed save was " << completed
                          << ", the file reads " << (found ? std::to_string(*found) : "as no whole save");
        }
        onDisk = found.value_or(onDisk);
    }
    std::printf("settings store: %d kills, %d lost saves (seed %u)\n", kills, lost, loop.seed());
    EXPECT_EQ(lost, 0) << "seed " << loop.seed();

    engine::RemoveOrphanTemporaryFiles(temp.path());
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(temp.path()))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"settings.json"})
        << "nothing set aside, no temporary file left";
}
