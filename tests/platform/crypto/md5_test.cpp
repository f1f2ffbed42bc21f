#include "platform/crypto/md5.h"

#include <gtest/gtest.h>

#include "support/hex.h"

using test_support::ToHex;

namespace {
// The digest is raw bytes with no terminator and may contain zeros, so its size is passed along.
std::string DigestHex(std::string_view bytes) {
    auto digest = engine::Md5(bytes);
    return ToHex(std::string_view(reinterpret_cast<const char*>(digest.data()), digest.size()));
}
}  // namespace

// Expected digests from `printf '%s' TEXT | openssl dgst -md5`; the saved data's entry names and cipher key
// were made so, and files written before must still read.
TEST(Md5, MatchesReferenceDigests) {
    struct Case {
        std::string_view text;
        const char* hex;
    } cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"BEST_SCORE", "2e0f63905ca2ec579b9f8046ffecb51f"},
        {"SETTING_SOUND", "77bad68c49f4f898358e93a37a19e8e9"},
        {"p3ll0carpet2026k", "9d17236493d5d5cecb871c14445f90e2"},
    };
    for (const auto& c : cases) EXPECT_EQ(DigestHex(c.text), c.hex) << c.text;
}

// RFC 1321's test suite (appendix A.5).
TEST(Md5, MatchesTheStandardsTestSuite) {
    struct Case {
        std::string_view text;
        const char* hex;
    } cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& c : cases) EXPECT_EQ(DigestHex(c.text), c.hex) << c.text;
}

// The padding takes a second block from 56 bytes past a block's start: lengths about each edge. Expected
// digests from `head -c N /dev/zero | tr '\0' a | md5sum`.
TEST(Md5, PadsEveryLengthAboutABlocksEnd) {
    struct Case {
        size_t length;
        const char* hex;
    } cases[] = {
        {55, "ef1772b6dff9a122358552954ad0df65"},  {56, "3b0c8ac703f828b04c6c197006d17218"},
        {57, "652b906d60af96844ebd21b674f35e93"},  {63, "b06521f39153d618550606be297466d5"},
        {64, "014842d480b571495a4a0363793f7367"},  {65, "c743a45e0d2e6a95cb859adae0248435"},
        {119, "8a7bd0732ed6a28ce75f6dabc90e1613"}, {120, "5f61c0ccad4cac44c75ff505e1f1e537"},
        {128, "e510683b3f5ffe4093d021808bc6ff70"},
    };
    for (const auto& c : cases) EXPECT_EQ(DigestHex(std::string(c.length, 'a')), c.hex) << c.length;
}

TEST(Md5, DigestsEmbeddedZeroBytes) {
    using namespace std::string_view_literals;
    // The sv suffix keeps all three bytes; as a plain C string the first text would shrink to "a"
    // and the digests would match.
    EXPECT_NE(DigestHex("a\0b"sv), DigestHex("a"sv));
}
