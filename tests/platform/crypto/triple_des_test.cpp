#include "platform/crypto/triple_des.h"

#include <gtest/gtest.h>

#include "support/hex.h"

using engine::TripleDesEcbDecrypt;
using engine::TripleDesEcbEncrypt;
using test_support::FromHex;
using test_support::ToHex;

namespace {

std::array<uint8_t, 16> KeyFromHex(std::string_view hex) {
    std::string bytes = FromHex(hex);
    std::array<uint8_t, 16> key{};
    std::copy(bytes.begin(), bytes.end(), key.begin());
    return key;
}

const std::array<uint8_t, 16> kKey = KeyFromHex("0123456789abcdeffedcba9876543210");

}  // namespace

// Expected cipher texts from `printf '%s' TEXT | openssl enc -des-ede-ecb -K <key> -nosalt | xxd -p`.
TEST(TripleDes, EncryptsLikeOpenSslCommandLine) {
    struct Case {
        std::string_view plain;
        const char* cipher_hex;
    } cases[] = {
        {"", "2e24eeb85aef49ae"},                          // a whole block of padding
        {"Pello", "ae677950a8902f2c"},                     // padded to one block
        {"exactly8", "acd0d5807b6d95422e24eeb85aef49ae"},  // full block, then a block of padding
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToHex(TripleDesEcbEncrypt(kKey, c.plain)), c.cipher_hex) << c.plain;
        EXPECT_EQ(TripleDesEcbDecrypt(kKey, FromHex(c.cipher_hex)), std::string(c.plain)) << c.plain;
    }
}

TEST(TripleDes, RoundTripsBinaryText) {
    using namespace std::string_literals;
    const std::string plain = "\0\xff\x01 binary \x80 text of several blocks"s;
    EXPECT_EQ(TripleDesEcbDecrypt(kKey, TripleDesEcbEncrypt(kKey, plain)), plain);
}

TEST(TripleDes, RejectsCipherTextOfWrongLength) {
    const std::string good = FromHex("acd0d5807b6d95422e24eeb85aef49ae");
    for (size_t length : {0, 1, 7, 9, 15}) {
        EXPECT_EQ(TripleDesEcbDecrypt(kKey, good.substr(0, length)), std::nullopt) << length;
    }
}

// Blocks encrypted with `openssl enc -des-ede-ecb -nopad` whose last bytes are not PKCS#7 padding.
TEST(TripleDes, RejectsBadPadding) {
    struct Case {
        const char* plain_hex;
        const char* cipher_hex;
    } cases[] = {
        {"4142434445464700", "e2460683b8ee4b14"},  // padding length 0
        {"4141414141414109", "da8b8371e3ff423f"},  // padding longer than a block
        {"4142434445460102", "67ad2add767fc1fa"},  // last byte 2, the byte before it is not
        {"4141414141030203", "7f055ce0b2517b76"},  // last byte 3, a middle byte differs
    };
    for (const auto& c : cases)
        EXPECT_EQ(TripleDesEcbDecrypt(kKey, FromHex(c.cipher_hex)), std::nullopt) << c.plain_hex;
}
