/*
 * Checks a 32-bit integer that is kept masked: reading back, parsing text, arithmetic at the
 * limits and clearing.
 */
#include "base/safe_int.h"

#include <gtest/gtest.h>

#include <limits>

using CustomUtil::SafeInt;

TEST(SafeInt, ReadsBackWhatWasStored) {
    EXPECT_EQ(SafeInt(0).GetValue(), 0);
    EXPECT_EQ(SafeInt(0).ToString(), "0");
    EXPECT_EQ(SafeInt().GetValue(), 0);
    EXPECT_EQ(SafeInt().ToString(), "0");
    EXPECT_EQ(SafeInt(-42).ToString(), "-42");
    EXPECT_EQ(SafeInt(1234567).ToString(), "1234567");
}

TEST(SafeInt, ParsesTextOrFallsBackToZero) {
    struct Case {
        const char* text;
        int32_t expected;
    } cases[] = {{"123", 123},
                 {" -17 ", -17},
                 {"+5", 5},
                 {"", 0},
                 {"12a", 0},
                 {"99999999999", 0},
                 {"2147483647", 2147483647},
                 {"-2147483648", -2147483647 - 1},
                 {"2147483648", 0},
                 {"+-3", 0},
                 {"   ", 0}};
    // Spaces around the number and one leading sign are accepted. Anything else makes the whole
    // text 0, so "12a" is not read as 12, and 2147483648, one above the maximum, is not clamped.
    for (const auto& c : cases) EXPECT_EQ(SafeInt(std::string_view(c.text)).GetValue(), c.expected) << c.text;
}

TEST(SafeInt, ArithmeticWrapsAndTruncates) {
    EXPECT_EQ((SafeInt(2147483647) + SafeInt(1)).GetValue(), std::numeric_limits<int32_t>::min());
    // Rounds towards zero: -3.5 becomes -3, not -4.
    EXPECT_EQ((SafeInt(-7) / SafeInt(2)).GetValue(), -3);
    EXPECT_EQ((SafeInt(6) * SafeInt(-7)).GetValue(), -42);
    EXPECT_EQ((SafeInt(std::numeric_limits<int32_t>::min()) - SafeInt(1)).GetValue(),
              std::numeric_limits<int32_t>::max());
    // This division and the next are undefined for plain integers in C++; here they have fixed
    // results.
    EXPECT_EQ((SafeInt(5) / SafeInt(0)).GetValue(), 0);
    EXPECT_EQ((SafeInt(std::numeric_limits<int32_t>::min()) / SafeInt(-1)).GetValue(),
              std::numeric_limits<int32_t>::min());
}

TEST(SafeInt, NeverHoldsThePlainNumber) {
    int differing = 0;
    for (int i = 0; i < 20; ++i) {
        SafeInt a(77), b(77);
        EXPECT_EQ(a.GetValue(), b.GetValue());
        if (a.bitmask != b.bitmask) ++differing;
    }
    // Twenty pairs hold the same number, and one pair may share a mask by chance.
    EXPECT_GE(differing, 19);
    SafeInt d(5);
    d.Dispose();
    EXPECT_EQ(d.GetValue(), 0);
}
