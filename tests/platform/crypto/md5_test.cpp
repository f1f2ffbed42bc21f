/*
 * Compares MD5 digests, written as hex, with reference values and checks that input is hashed by
 * its length, not up to a zero byte.
 */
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

// Expected digests from `printf '%s' TEXT | openssl dgst -md5`.
TEST(Md5, MatchesReferenceDigests) {
    struct Case {
        std::string_view text;
        const char* hex;
    } cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"BEST_SCORE", "2e0f63905ca2ec579b9f8046ffecb51f"},
        {"p3ll0carpet2026k", "9d17236493d5d5cecb871c14445f90e2"},
    };
    for (const auto& c : cases) EXPECT_EQ(DigestHex(c.text), c.hex) << c.text;
}

TEST(Md5, DigestsEmbeddedZeroBytes) {
    using namespace std::string_view_literals;
    // The sv suffix keeps all three bytes; as a plain C string the first text would shrink to "a"
    // and the digests would match.
    EXPECT_NE(DigestHex("a\0b"sv), DigestHex("a"sv));
}
