#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Two-key Triple DES (EDE: the first 8 key bytes, then the second 8, then the first again) in ECB mode
/// with PKCS#7 padding to 8-byte blocks; a plain text that fills whole blocks gets one full block of padding.
std::string TripleDesEcbEncrypt(const std::array<uint8_t, 16>& key, std::string_view plain);

/// The inverse of TripleDesEcbEncrypt; nullopt when the cipher text is not a positive multiple of 8 bytes
/// or its last block does not end in correct padding.
std::optional<std::string> TripleDesEcbDecrypt(const std::array<uint8_t, 16>& key, std::string_view cipher);

}  // namespace engine
