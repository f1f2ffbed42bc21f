#pragma once
#include <cstdint>
#include <span>

namespace engine {

/// The CRC-32 of zlib and PNG (reflected polynomial 0xEDB88320): a file's guard against damage.
uint32_t Crc32(std::span<const uint8_t> bytes);

}  // namespace engine
