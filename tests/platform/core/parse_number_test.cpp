/*
 * Feeds texts to ParseNumber and expects either the value of the whole text or nullopt: blanks, a
 * plus sign, trailing characters and values out of range are refused, not skipped or clamped.
 */
#include "platform/core/parse_number.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

TEST(ParseNumber, WholeNumbers) {
    struct Case {
        std::string text;
        std::optional<int32_t> expected;
    };
    // Both int32_t limits parse, and one past the maximum gives nullopt instead of wrapping round.
    const std::vector<Case> cases = {
        {"0", 0},
        {"42", 42},
        {"-7", -7},
        {"007", 7},
        {"2147483647", INT32_MAX},
        {"-2147483648", INT32_MIN},
        {"2147483648", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"+5", std::nullopt},
        {" 5", std::nullopt},
        {"5 ", std::nullopt},
        {"5x", std::nullopt},
        {"0x10", std::nullopt},
        {"1.0", std::nullopt},
        {"1e3", std::nullopt},
        {"--5", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::ParseNumber<int32_t>(c.text), c.expected) << c.text;
}

// The C function strtoull accepts "-1" and wraps it to the maximum; here even "-0" is refused,
// though its value would fit.
TEST(ParseNumber, UnsignedTakesNoMinus) {
    EXPECT_EQ(engine::ParseNumber<uint64_t>("18446744073709551615"), UINT64_MAX);
    EXPECT_EQ(engine::ParseNumber<uint64_t>("-1"), std::nullopt);
    EXPECT_EQ(engine::ParseNumber<uint64_t>("-0"), std::nullopt);
}

TEST(ParseNumber, FloatingPoint) {
    struct Case {
        std::string text;
        std::optional<double> expected;
    };
    // A digit must come before the point, so "2." parses but ".5" does not. Overflow as in "1e999"
    // gives nullopt, not infinity, and the spelled-out infinities and NaN are refused too.
    const std::vector<Case> cases = {
        {"0.016667", 0.016667},
        {"1", 1.0},
        {"-2.5", -2.5},
        {"1e-3", 0.001},
        {"2.", 2.0},
        {".5", std::nullopt},
        {"-.5", std::nullopt},
        {"inf", std::nullopt},
        {"-inf", std::nullopt},
        {"nan", std::nullopt},
        {"infinity", std::nullopt},
        {"0x1p3", std::nullopt},
        {"1e999", std::nullopt},
        {"+1", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"1,5", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::ParseNumber<double>(c.text), c.expected) << c.text;
}
