/*
 * Feeds texts to ParseNumber and compares the result with the expected value, or with nullopt
 * where the text must be refused. The tables cover signed, unsigned and floating-point types, at
 * the edges of their ranges and of the accepted spelling. A number must fill its whole text:
 * blanks or letters around it refuse it.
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
    // Both ends of the range are read, and 2147483648, one past the top, is refused instead of
    // wrapping round.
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

TEST(ParseNumber, UnsignedTakesNoMinus) {
    EXPECT_EQ(engine::ParseNumber<uint64_t>("18446744073709551615"), UINT64_MAX);
    EXPECT_EQ(engine::ParseNumber<uint64_t>("-1"), std::nullopt);
    // The sign itself is refused, even where the value, zero, would fit.
    EXPECT_EQ(engine::ParseNumber<uint64_t>("-0"), std::nullopt);
}

TEST(ParseNumber, FloatingPoint) {
    struct Case {
        std::string text;
        std::optional<double> expected;
    };
    // A point needs a digit before it but none after: "2." is read, ".5" is not.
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

// What libstdc++'s from_chars reads, kept by the reading of our own: the nearest value, subnormal ones
// included; nothing for what overflows, or underflows to zero from digits that are not all zero.
TEST(ParseNumber, FloatingPointReadsAsFromCharsDoes) {
    struct Case {
        std::string text;
        std::optional<double> expected;
    };
    // The exponent counts together with the digits: 1e-48 times 1e40 gives 1e-8, and zero stays
    // zero under a huge exponent. The largest double ends in ...157e308; ...159e308 is past the
    // halfway point to the next step, so it overflows.
    const std::vector<Case> doubles = {
        {"1.e5", 1e5},
        {"1e+5", 1e5},
        {"1E5", 1e5},
        {"0.000000000000000000000000000000000000000000000001e40", 1e-8},
        {"4e-320", 4e-320},
        {"1.7976931348623157e308", 1.7976931348623157e308},
        {"1.7976931348623159e308", std::nullopt},
        {"1e-400", std::nullopt},
        {"0e999999999999", 0.0},
        {"1e", std::nullopt},
        {"1e+", std::nullopt},
        {"1e5.0", std::nullopt},
        {"1.5.", std::nullopt},
        {"1e 5", std::nullopt},
    };
    // Compared without tolerance, so a result one step off the nearest double fails.
    for (const Case& c : doubles) EXPECT_EQ(engine::ParseNumber<double>(c.text), c.expected) << c.text;

    struct FloatCase {
        std::string text;
        std::optional<float> expected;
    };
    // The smallest float above zero is about 1.4e-45. 1e-45 is more than half of it and rounds up
    // to it, while 7e-46 is just under half, rounds to zero and is refused.
    const std::vector<FloatCase> floats = {
        {"0.1", 0.1f},
        {"3.4028235e38", 3.4028235e38f},
        {"3.4028236e38", std::nullopt},
        {"1e-45", 1e-45f},
        {"7e-46", std::nullopt},
        // Just above halfway between 1 and the next float: read through a double it would round twice,
        // to the halfway double and then to 1.
        {"1.0000000596046447753906251", 0x1.000002p+0f},
    };
    for (const FloatCase& c : floats) EXPECT_EQ(engine::ParseNumber<float>(c.text), c.expected) << c.text;
}
