#pragma once
#include <array>
#include <cstdint>

namespace engine {

/// Two-key Triple DES (NIST SP 800-67, keying option 2: K3 = K1) on single 64-bit blocks, a block's first
/// byte its most significant. DES is that of FIPS 46-3; the keys' parity bits are ignored, as DES does.
class TwoKeyTripleDes {
public:
    /// K1 is the first 8 bytes of the key, K2 the last 8.
    explicit TwoKeyTripleDes(const std::array<uint8_t, 16>& key);

    uint64_t Encrypt(uint64_t block) const;  // E_K1(D_K2(E_K1(block)))
    uint64_t Decrypt(uint64_t block) const;  // D_K1(E_K2(D_K1(block)))

    /// The 16 round keys of one DES key, each as the eight 6-bit groups its S-boxes take.
    using RoundKeys = std::array<std::array<uint8_t, 8>, 16>;

private:
    RoundKeys m_first;
    RoundKeys m_second;
};

}  // namespace engine
