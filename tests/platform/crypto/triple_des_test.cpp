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

// Whole blocks encrypted one by one, without padding: ECB's output but for its last block, which is a
// whole block of padding.
std::string EncryptBlocks(const std::array<uint8_t, 16>& key, std::string_view blocks) {
    return TripleDesEcbEncrypt(key, blocks).substr(0, blocks.size());
}

}  // namespace

TEST(TripleDes, MatchesKnownAnswers) {
    struct Case {
        const char* key_hex;
        std::string plain;
        const char* cipher_hex;
    } cases[] = {
        // With K1 == K2 it is single DES: NIST SP 800-20's variable plaintext, variable key, permutation
        // and substitution tables.
        {"01010101010101010101010101010101", FromHex("8000000000000000"), "95f8a5e5dd31d900"},
        {"01010101010101010101010101010101", FromHex("4000000000000000"), "dd7f121ca5015619"},
        {"01010101010101010101010101010101", FromHex("0000000000000001"), "166b40b44aba4bd6"},
        {"80010101010101018001010101010101", FromHex("0000000000000000"), "95a8d72813daa94d"},
        {"01010101010101020101010101010102", FromHex("0000000000000000"), "869efd7f9f265a09"},
        {"10469134899801311046913489980131", FromHex("0000000000000000"), "88d55e54f54c97b4"},
        {"7ca110454a1a6e577ca110454a1a6e57", FromHex("01a1d6d039776742"), "690f5b0d9a26939b"},
        {"0131d9619dc1376e0131d9619dc1376e", FromHex("5cd54ca83def57da"), "7a389d10354bd271"},
        // The parity bits (each byte's lowest) are not part of the key.
        {"00000000000000000000000000000000", FromHex("0000000000000000"), "8ca64de9c1b123a7"},
        {"01010101010101010101010101010101", FromHex("0000000000000000"), "8ca64de9c1b123a7"},
        // FIPS 81's example of ECB, three blocks.
        {"0123456789abcdef0123456789abcdef", "Now is the time for all ",
         "3fa40e8a984d48156a271787ab8883f9893d51ec4b563b53"},
        // Two keys, from single DES steps: `openssl enc -des-ecb -nopad` with K1, then -d with K2, then K1.
        {"0123456789abcdef23456789abcdef01", "The qufck brown fox jump",
         "c44862f70cf2fbdc9077d0909fa91b884cabd61fc58e0cbb"},
    };
    for (const auto& c : cases) {
        const auto key = KeyFromHex(c.key_hex);
        EXPECT_EQ(ToHex(EncryptBlocks(key, c.plain)), c.cipher_hex) << c.key_hex;
        const std::string paddingBlock = TripleDesEcbEncrypt(key, "");
        EXPECT_EQ(TripleDesEcbDecrypt(key, FromHex(c.cipher_hex) + paddingBlock), c.plain) << c.key_hex;
    }
}

// Written by the OpenSSL-based build this replaced, as saved files hold them: they must read back, and the
// same texts encrypt alike.
TEST(TripleDes, KeepsTheCipherTextsOfEarlierVersions) {
    struct Case {
        const char* key_hex;
        const char* plain_hex;
        const char* cipher_hex;
    } cases[] = {
        {"9d17236493d5d5cecb871c14445f90e2", "3132333435", "93ec8b7b1bc01754"},
        {"9d17236493d5d5cecb871c14445f90e2", "74727565", "ea7b4327f024a19e"},
        {"9d17236493d5d5cecb871c14445f90e2", "", "54eb21beacb23e03"},
        {"9d17236493d5d5cecb871c14445f90e2", "c3a974c3a920e29c9320636166c3a9206f6e20746865206265616368",
         "f4a563dadc41f8409d6fd3146c1f4c2c01db0d40e6c6c03cbe894bb33615de5c"},
        {"0123456789abcdef0123456789abcdef", "73696e676c652044455320696e206469736775697365",
         "ec436af575fe62ddaebf6ff7ba7ad8a5505ec92b61c21a4c"},
        {"00112233445566778899aabbccddeeff", "00ff80012062696e617279", "7955c2d74dfca079d3e9f2f54b1d5e3d"},
        {"fedcba9876543210f0e1d2c3b4a59687", "7369787465656e2062797465206d7367",
         "a43694446c66bf1b7adebafa9a0d1a4f106f4ef6c09b1f94"},
    };
    for (const auto& c : cases) {
        const auto key = KeyFromHex(c.key_hex);
        EXPECT_EQ(ToHex(TripleDesEcbEncrypt(key, FromHex(c.plain_hex))), c.cipher_hex) << c.plain_hex;
        EXPECT_EQ(TripleDesEcbDecrypt(key, FromHex(c.cipher_hex)), FromHex(c.plain_hex)) << c.plain_hex;
    }
}

// PKCS#7: 1 to 8 bytes, each holding their count, up to the next whole block; a whole block of them after
// a text of whole blocks.
TEST(TripleDes, PadsEveryLengthToTheNextWholeBlock) {
    const std::string text = "0123456789abcdefg";
    for (size_t length = 0; length <= text.size(); ++length) {
        const std::string plain = text.substr(0, length);
        const size_t padding = 8 - length % 8;
        const std::string cipher = TripleDesEcbEncrypt(kKey, plain);
        EXPECT_EQ(cipher, EncryptBlocks(kKey, plain + std::string(padding, char(padding)))) << length;
        EXPECT_EQ(TripleDesEcbDecrypt(kKey, cipher), plain) << length;
    }
}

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

TEST(TripleDes, TakesOnlyPaddingOfOneBlockAtMost) {
    struct Case {
        const char* plain_hex;  // whole blocks, encrypted as they are
        std::optional<std::string> expected;
    } cases[] = {
        {"4141414141414101", "AAAAAAA"},
        {"0808080808080808", ""},
        {"41414141414141410808080808080808", "AAAAAAAA"},
        {"10101010101010101010101010101010", std::nullopt},  // 16 bytes of 16: more than a block
        {"41414141414141ff", std::nullopt},
        {"0708080808080808", std::nullopt},  // the first of 8 padding bytes differs
    };
    for (const auto& c : cases)
        EXPECT_EQ(TripleDesEcbDecrypt(kKey, EncryptBlocks(kKey, FromHex(c.plain_hex))), c.expected)
            << c.plain_hex;
}
