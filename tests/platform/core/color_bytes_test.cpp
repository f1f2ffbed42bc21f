/*
 * Checks the conversion from unit floats to bytes, both as the inverse of Color::FromBytes and on
 * values between or outside the byte steps.
 */
#include <gtest/gtest.h>

#include "platform/core/math.h"

using engine::Color;
using engine::math::UnitToByte;

TEST(UnitToByte, EveryByteSurvivesTheTripThroughUnitFloats) {
    for (int b = 0; b < 256; ++b) {
        const Color c = Color::FromBytes(b, b, b, b);
        ASSERT_EQ(UnitToByte(c.r), b);
    }
}

// For example, 0.5 * 255 = 127.5 goes up to 128, while 0.499 * 255 = 127.245 goes down to 127.
TEST(UnitToByte, RoundsToTheNearestStepAndClampsOutOfRangeValues) {
    struct Case {
        float unit;
        int byte;
    } cases[] = {{0.5f, 128}, {0.499f, 127},  {1.4f / 255, 1}, {1.6f / 255, 2},
                 {-0.2f, 0},  {1.0001f, 255}, {7, 255}};
    for (const Case& c : cases) EXPECT_EQ(UnitToByte(c.unit), c.byte) << c.unit;
}
