#include "platform/core/utf8.h"

#include <gtest/gtest.h>

#include <vector>

using engine::DecodeUtf8Lossy;
using namespace std::string_literals;

namespace {
constexpr const char* R = "\xEF\xBF\xBD";  // U+FFFD
std::string Repeat(const char* s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}
}  // namespace

// Expected results agree with Python's bytes.decode("utf-8", "replace"), which follows the same practice.
TEST(DecodeUtf8Lossy, ReplacesEachMaximalSubpart) {
    struct Case {
        std::string bytes;
        std::string text;
    } cases[] = {
        {"", ""},
        {"\x00\x01\x7f"s, "\x00\x01\x7f"s},
        {"h\xc3\xa9llo \xe2\x82\xac\xf0\x9d\x84\x9e", "h\xc3\xa9llo \xe2\x82\xac\xf0\x9d\x84\x9e"},
        {"\xed\x9f\xbf", "\xed\x9f\xbf"},          // U+D7FF, just below the surrogates
        {"\xf4\x8f\xbf\xbf", "\xf4\x8f\xbf\xbf"},  // U+10FFFF
        {"\x80", Repeat(R, 1)},                    // lone continuation byte
        {"\xbf\x80", Repeat(R, 2)},
        {"\xc0\xaf", Repeat(R, 2)},  // overlong lead bytes never start a sequence
        {"\xc1\xbf", Repeat(R, 2)},
        {"\xe0\x80\xaf", Repeat(R, 3)},      // overlong three-byte form
        {"\xed\xa0\x80", Repeat(R, 3)},      // surrogate
        {"\xf0\x8f\xbf\xbf", Repeat(R, 4)},  // overlong four-byte form
        {"\xf4\x90\x80\x80", Repeat(R, 4)},  // above U+10FFFF
        {"\xf5\x80\x80\x80", Repeat(R, 4)},
        {"\xff\xfe", Repeat(R, 2)},
        {"\xc2", Repeat(R, 1)},  // truncated at the end: one replacement
        {"\xe0\xa0", Repeat(R, 1)},
        {"\xe2\x82", Repeat(R, 1)},
        {"\xf0\x90\x80", Repeat(R, 1)},
        {"\xc2"
         "A",
         R + "A"s},  // the interrupting byte starts afresh
        {"\xe2\x82"
         "A",
         R + "A"s},
        // The Unicode Standard's own example: 61 F1 80 80 E1 80 C2 62 80 63 80 BF 64.
        {"a\xf1\x80\x80\xe1\x80\xc2"
         "b\x80"
         "c\x80\xbf"
         "d",
         "a"s + R + R + R + "b" + R + "c" + R + R + "d"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecodeUtf8Lossy(c.bytes), c.text) << testing::PrintToString(c.bytes);
}

TEST(NextCodepoint, ReadsCodePointsAndStepsPastBrokenOnes) {
    const std::string text = "a\xC3\xA9\xED\x95\x9C\xF0\x9F\x98\x80\xE2\x82z";  // a é 한 😀, a cut-off €, z
    std::vector<char32_t> read;
    for (size_t i = 0; i < text.size();) read.push_back(engine::NextCodepoint(text, i));
    EXPECT_EQ(read, (std::vector<char32_t>{U'a', U'\u00E9', U'\uD55C', U'\U0001F600', 0xFFFD, U'z'}));
}
