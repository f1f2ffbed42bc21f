// What the saved data costs the game: a change saved during play (the main thread's share only, the disk
// is the worker's), opening the store at start-up, with the file the game writes and with a 50 MB file
// that is not ours (sparse: the store must not need to read it), and reading one of its encrypted entries.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "base/encrypt_prefs.h"
#include "platform/storage/settings_store.h"

namespace fs = std::filesystem;

namespace {

class BenchFolder {
public:
    BenchFolder() {
        std::string pattern = (fs::temp_directory_path() / "pello-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        m_path = pattern;
    }
    ~BenchFolder() {
        std::error_code ignored;
        fs::remove_all(m_path, ignored);
    }
    fs::path operator/(const char* name) const { return m_path / name; }

private:
    fs::path m_path;
};

void BM_SaveAChangeDuringPlay(benchmark::State& state) {
    BenchFolder folder;
    engine::SettingsStore store(folder / "settings.json");
    int64_t score = 0;
    for (auto _ : state) {
        store.SetString("BEST_SCORE", std::to_string(++score));
        benchmark::DoNotOptimize(store.Save());
    }
    store.Flush();
    state.counters["writes"] = double(store.savesWritten());
}
BENCHMARK(BM_SaveAChangeDuringPlay);

void BM_OpenTheGamesStore(benchmark::State& state) {
    BenchFolder folder;
    {
        engine::SettingsStore store(folder / "settings.json");
        for (const char* key : {"a", "b", "c", "d"}) store.SetString(key, "EL8UBL77fAA=");
        store.Save();
    }
    for (auto _ : state) {
        engine::SettingsStore store(folder / "settings.json");
        benchmark::DoNotOptimize(store.HasKey("a"));
    }
}
BENCHMARK(BM_OpenTheGamesStore);

void BM_OpenA50MegabyteStore(benchmark::State& state) {
    BenchFolder folder;
    const fs::path file = folder / "settings.json";
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(folder / "settings.json.corrupt-1");
        std::ofstream(file) << "{\"k\": \"";
        fs::resize_file(file, 50'000'000);
        state.ResumeTiming();
        engine::SettingsStore store(file);
        benchmark::DoNotOptimize(store.loadState());
    }
}
BENCHMARK(BM_OpenA50MegabyteStore)->Iterations(50);

// The start-up reads some nine such entries: each digests its key's name, decodes Base64 and decrypts.
void BM_ReadAnEncryptedEntry(benchmark::State& state) {
    BenchFolder folder;
    engine::SettingsStore store(folder / "settings.json");
    EncryptPrefs prefs(store);
    prefs.SetString("BEST_SCORE", "123456");
    for (auto _ : state) benchmark::DoNotOptimize(prefs.GetString("BEST_SCORE"));
    store.Flush();
}
BENCHMARK(BM_ReadAnEncryptedEntry);

}  // namespace
