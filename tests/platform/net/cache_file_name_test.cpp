/*
 * Checks how CacheFileName turns an address into a file name. The part after the last slash is
 * kept as it is when it can serve as a name, and is otherwise replaced by the hex MD5 of that
 * part. Host and folders play no role, so different addresses can map to the same file.
 */
#include "platform/net/cache_file_name.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/crypto/md5.h"
#include "support/hex.h"

using engine::CacheFileName;

namespace {

std::string Digest(const std::string& piece) {
    const auto digest = engine::Md5(piece);
    return test_support::ToHex(std::string(digest.begin(), digest.end()));
}

}  // namespace

TEST(CacheFileName, KeepsSafeLastPiecesAndDigestsTheRest) {
    // 128 characters is the longest piece kept; one more and the digest takes over.
    const std::string longest(128, 'a'), tooLong(129, 'a');
    // Query text, spaces and UTF-8 bytes stay, while empty pieces, dot names, backslashes and
    // control characters lead to the digest. The row with a null byte gives its lengths, 23 + 8 =
    // 31, because the string would otherwise end at that byte.
    struct Case {
        std::string url;
        std::string name;
    } cases[] = {
        {"http://cdn.example/img/game_01.png", "game_01.png"},
        {"http://cdn.example/img/space name%20(2).jpg", "space name%20(2).jpg"},
        {"http://cdn.example/a.png?v=3", "a.png?v=3"},
        {"banner.png", "banner.png"},
        {"http://cdn.example/img/\xED\x95\x9C.png", "\xED\x95\x9C.png"},
        {"http://cdn.example/img/" + longest, longest},
        {"http://cdn.example/img/", Digest("")},
        {"", Digest("")},
        {"http://cdn.example/img/..", Digest("..")},
        {"http://cdn.example/img/.", Digest(".")},
        {"http://cdn.example/img/a\nb.png", Digest("a\nb.png")},
        {"http://cdn.example/img/tab\t.png", Digest("tab\t.png")},
        {std::string("http://cdn.example/img/nul\0.png", 31), Digest(std::string("nul\0.png", 8))},
        {"http://cdn.example/img/del\x7F.png", Digest("del\x7F.png")},
        {"http://cdn.example/img/..\\..\\evil.png", Digest("..\\..\\evil.png")},
        {"http://cdn.example/img/" + tooLong, Digest(tooLong)},
    };
    // Failures print the address in hex, since some rows hold bytes that would not show up.
    for (const Case& c : cases) EXPECT_EQ(CacheFileName(c.url), c.name) << test_support::ToHex(c.url);
}

TEST(CacheFileName, AddressesEndingAlikeShareOneFile) {
    EXPECT_EQ(CacheFileName("http://one.example/a/icon.png"),
              CacheFileName("https://two.example/b/c/icon.png"));
    EXPECT_EQ(CacheFileName("http://one.example/a/.."), CacheFileName("http://two.example/.."));
    // The digest is taken from the piece itself, so two refused names still get different files.
    EXPECT_NE(CacheFileName("http://one.example/a/.."), CacheFileName("http://one.example/a/."));
    const std::string tooLong(200, 'b');
    EXPECT_EQ(CacheFileName("http://one.example/" + tooLong),
              CacheFileName("http://two.example/x/" + tooLong));
    // MD5 gives 16 bytes, written as 32 hex digits however long the piece was.
    EXPECT_EQ(CacheFileName("http://x/" + tooLong).size(), 32u);
}
