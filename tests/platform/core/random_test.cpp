#include "platform/core/random.h"

#include <gtest/gtest.h>

using engine::Random;

TEST(Random, IntegersExcludeTheTopAndFloatsIncludeBothEnds) {
    Random random(3);
    bool sawTop = false, sawBottom = false;
    for (int i = 0; i < 20000; ++i) {
        int v = random.Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        float f = random.Range(0.0f, 1.0f);
        ASSERT_GE(f, 0.0f);
        ASSERT_LE(f, 1.0f);
        sawTop |= v == 2;
        sawBottom |= v == 0;
    }
    EXPECT_TRUE(sawTop && sawBottom);
    EXPECT_EQ(random.Range(5, 5), 5);
    Random a(42), b(42);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(a.Range(0, 1000000), b.Range(0, 1000000)) << "a seed repeats the draws";
}
