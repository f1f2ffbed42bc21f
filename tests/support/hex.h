#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace test_support {

/// Bytes from hexadecimal text ("2e0f63" → "\x2e\x0f\x63"), for pasting vectors from command-line tools.
inline std::string FromHex(std::string_view hex) {
    auto nibble = [](char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; };
    std::string bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) bytes += char(nibble(hex[i]) << 4 | nibble(hex[i + 1]));
    return bytes;
}

inline std::string ToHex(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (char c : bytes) {
        hex += kDigits[uint8_t(c) >> 4];
        hex += kDigits[uint8_t(c) & 15];
    }
    return hex;
}

}  // namespace test_support
