#include "platform/crypto/base64.h"

#include <gtest/gtest.h>

using engine::Base64Decode;
using engine::Base64Encode;
using namespace std::string_literals;

// Expected texts from `printf ... | base64 -w0` (the RFC 4648 vectors and bytes that use "+" and "/").
TEST(Base64, EncodesAndDecodesReferenceVectors) {
    struct Case {
        std::string bytes;
        const char* text;
    } cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"\xfb\xff\xbf\x00\x10"s, "+/+/ABA="},
        {"\xfb\xef", "++8="},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Base64Encode(c.bytes), c.text);
        EXPECT_EQ(Base64Decode(c.text), c.bytes) << c.text;
    }
}

TEST(Base64, RejectsAnythingButCanonicalText) {
    const char* cases[] = {
        "Zg=",     // not a whole group
        "Zm9vY",   // not a whole group
        "Zg==\n",  // trailing line break
        " Zg==",   // leading blank
        "Zm 9v",   // blank inside
        "Zm9v\r\nYmFy",
        "Zg==Zg==",  // padding before the end
        "Z===",      // too much padding
        "====",
        "Zm=v",  // "=" inside a group
        "Zh==",  // unused bits set
        "Zm9=",  // unused bits set
        "Zm9-",  // URL-safe alphabet is not ours
        "Zm9_",         "Zm9\x80",
    };
    for (const char* text : cases) EXPECT_EQ(Base64Decode(text), std::nullopt) << text;
}
