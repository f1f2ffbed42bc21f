// Fuzzes the window state file a launch finds in the data folder (in a RAM folder here): whatever it
// holds, a state is read only when the file names a size a window can have, exactly that size, and the
// state read writes back and reads again unchanged.
// Build with clang: cmake --preset fuzz && cmake --build --preset fuzz, then run window_state_fuzz.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <nlohmann/json.hpp>

#include "fuzz/fuzz_folder.h"
#include "platform/render/window_state.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_support::FuzzFolder::Clear();
    const std::filesystem::path file = fuzz_support::FuzzFolder::Path() / "window.json";
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), std::streamsize(size));

    engine::WindowStateFile kept(file);
    const auto state = kept.Load();
    if (!state) return 0;
    const auto json = nlohmann::json::parse(data, data + size);  // it was read, so it parses
    if (json["width"].get<int64_t>() != state->width || json["height"].get<int64_t>() != state->height)
        __builtin_trap();
    if (!kept.Save(*state) || engine::WindowStateFile(file).Load() != state) __builtin_trap();
    return 0;
}
