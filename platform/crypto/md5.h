#pragma once
#include <array>
#include <cstdint>
#include <string_view>

namespace engine {

/// The MD5 digest of the bytes.
std::array<uint8_t, 16> Md5(std::string_view bytes);

}  // namespace engine
