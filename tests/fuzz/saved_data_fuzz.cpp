// Fuzzes what a launch reads back from disk: the settings file (any bytes) and the encrypted entries in
// it, through the store, the entry decoding and the saved-data table. The file lives in a RAM folder, so
// the table's saves cost no disk. Whatever the file held, the table leaves every key stored as integer
// text, and the next launch reads back exactly that.
// Build with clang: cmake --preset fuzz && cmake --build --preset fuzz, then run saved_data_fuzz.
#include <array>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "base/custom_enum.h"
#include "base/encrypt_prefs.h"
#include "base/game_data.h"
#include "base/safe_int.h"
#include "fuzz/fuzz_folder.h"
#include "platform/storage/settings_store.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_support::FuzzFolder::Clear();
    const std::filesystem::path file = fuzz_support::FuzzFolder::Path() / "settings.json";
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), std::streamsize(size));

    std::array<std::string, CustomEnum::GameDataKeyNames.size()> expected;
    {
        engine::SettingsStore store(file);
        GameData table(store);  // reads, decrypts and re-saves every entry
        for (size_t i = 0; i < expected.size(); ++i) {
            int32_t number = 0;
            if (!CustomUtil::ParseInt32(table.GetValue(CustomEnum::GameDataKey(i)), number)) number = 0;
            expected[i] = std::to_string(number);
        }
        if (!store.Flush()) __builtin_trap();  // a RAM folder takes every write
    }

    engine::SettingsStore nextLaunch(file);
    const EncryptPrefs prefs(nextLaunch);
    for (size_t i = 0; i < expected.size(); ++i) {
        const auto value = prefs.GetString(std::string(CustomEnum::GameDataKeyNames[i]));
        if (!value || *value != expected[i]) __builtin_trap();
    }
    return 0;
}
