// Fuzzes the rules a picture address from a feed meets: whether it may be fetched (a web address, or a
// local file's), and the name it is cached under, which is one safe file name inside the cache folder
// whatever the address; an address whose last piece is already one keeps it.
// Build with clang: cmake --preset fuzz && cmake --build --preset fuzz, then run cache_file_name_fuzz.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/net/cache_file_name.h"
#include "platform/net/web_address.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view url(reinterpret_cast<const char*>(data), size);
    if (engine::IsWebAddress(url)) {
        for (char c : url)
            if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) __builtin_trap();
    }
    if (const auto path = engine::FileAddressPath(url); path && path->string() != url.substr(7))
        __builtin_trap();

    const std::string name = engine::CacheFileName(url);
    if (name.empty() || name.size() > 128 || name == "." || name == "..") __builtin_trap();
    for (char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f || c == '/' || c == '\\') __builtin_trap();
    }
    // The rule reads only the last piece, so every address ending in that piece shares the file.
    const size_t slash = url.rfind('/');
    const std::string_view piece = slash == std::string_view::npos ? url : url.substr(slash + 1);
    if (engine::CacheFileName("http://other.invalid/x/" + std::string(piece)) != name) __builtin_trap();
    if (name != piece && name.size() != 32) __builtin_trap();  // else the 32 hex digits of a digest
    return 0;
}
