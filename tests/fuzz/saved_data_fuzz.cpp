// Fuzzes what a launch reads back from disk: the settings file (any bytes) and the encrypted
// entries in it, through the store, the entry decoding and the saved-data table.
// Build with clang: cmake -DPELLO_BUILD_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ …, then run saved_data_fuzz.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "manager/encrypt_prefs.h"
#include "manager/game_data.h"
#include "platform/storage/settings_store.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("pello-fuzz-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "settings.json";
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), std::streamsize(size));

    engine::SettingsStore store(file);
    GameData table(store);  // reads, decrypts and re-saves every entry
    EncryptPrefs prefs(store);
    for (const char* key : {"SETTING_SOUND", "BEST_SCORE", "OURGAMES_LENGTH", "OURGAMES_BANG"}) {
        auto value = prefs.GetString(key);
        if (value && value->size() > 64) __builtin_trap();  // a stored value is a 32-bit integer's text
    }
    return 0;
}
