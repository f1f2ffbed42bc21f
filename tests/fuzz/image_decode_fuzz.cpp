// Fuzzes what a server or a cache file can hand the picture path: the header check, then the decoder
// that the header names. Neither may crash, and nothing larger than the limit may come out.
// Build with clang: cmake --preset fuzz && cmake --build --preset fuzz, then run image_decode_fuzz.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "platform/net/image_header.h"
#include "platform/net/private/image_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> bytes(data, size);
    constexpr int kLimit = 256;  // small, so the fuzzer reaches the decoders without huge allocations

    std::string error;
    const auto header = engine::ReadImageHeader(bytes, error, kLimit);
    if (header &&
        (header->width < 1 || header->width > kLimit || header->height < 1 || header->height > kLimit))
        __builtin_trap();
    if (!header && error.empty()) __builtin_trap();  // a refusal always says why

    const auto image = engine::DecodeImage(bytes, error, kLimit);
    if (image && !header) __builtin_trap();  // the decoder never takes what the header check refused
    if (image && (image->width > kLimit || image->height > kLimit ||
                  image->pixels.size() != size_t(image->width) * size_t(image->height)))
        __builtin_trap();
    return 0;
}
