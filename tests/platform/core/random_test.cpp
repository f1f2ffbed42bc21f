// Seeded draws must be the same on every build: the tables below were drawn on the native build
// (libstdc++), and a build with another standard library has to draw them too.
#include "platform/core/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <random>
#include <vector>

namespace {

// Where the test is built with libstdc++ (11 or later, with 128-bit integers, as the native build is), the
// mapping is checked against its uniform_int_distribution over many seeds and every kind of count.
#if defined(__GLIBCXX__) && _GLIBCXX_RELEASE >= 11 && defined(__SIZEOF_INT128__)
constexpr bool kLibstdcxxToCompare = true;
#else
constexpr bool kLibstdcxxToCompare = false;
#endif

std::vector<uint64_t> CountsUpTo(uint64_t most) {
    std::vector<uint64_t> counts = {1, 2, 3, 5, 7, 10, 21, 100, 150, 1000, 1u << 24, (1u << 24) + 1, most};
    for (int bit = 8; bit < 64 && (uint64_t(1) << bit) <= most; bit += 4)
        for (uint64_t near : {(uint64_t(1) << bit) - 1, uint64_t(1) << bit, (uint64_t(1) << bit) + 1})
            if (near <= most) counts.push_back(near);
    counts.push_back(most / 3 * 2);  // rejects a third of the draws
    return counts;
}

template <class Generator>
void ExpectLibstdcxxMapping(uint64_t most) {
    for (uint64_t count : CountsUpTo(most))
        for (uint32_t seed = 0; seed < 40; ++seed) {
            Generator ours(seed), theirs(seed);
            for (int i = 0; i < 50; ++i) {
                std::uniform_int_distribution<uint64_t> distribution(0, count - 1);
                ASSERT_EQ(engine::UniformBelow(ours, count), distribution(theirs))
                    << count << " seed " << seed;
            }
        }
}

}  // namespace

// Each generator is fresh from its seed; `then` is the generator's next draw after the row's draws
// (a Range(0, 2^30) for Random, a raw draw otherwise), so a mapping that draws once too often or too
// seldom shows even where the values agree.
TEST(Random, IntegerDrawsAreTheNativeBuildsOnes) {
    struct Case {
        uint64_t seed;
        int32_t min, max;
        int32_t draws[6];
        int32_t then;
    };
    const Case cases[] = {
        {7, 0, 2, {1, 1, 0, 1, 0, 0}, 893914743},
        {7, 1, 21, {16, 19, 3, 18, 3, 2}, 893914743},
        {8, 0, 100, {48, 91, 86, 86, 20, 64}, 330882586},
        {9, -5, 5, {0, -1, 3, 3, -3, -5}, 966647885},
        {1,
         INT32_MIN,
         INT32_MAX,
         {-1572487841, -1561619888, -209530393, -2057185275, -640387726, 1766769361},
         505466253},
        {2, 0, INT32_MAX, {1940474869, 1825868205, 1683241631, 1987103340, 543106483, 291812586}, 241098693},
        // One value still takes a draw, as it always has.
        {3,
         INT32_MIN,
         INT32_MIN + 1,
         {INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN},
         791609805},
        {4, 41, 42, {41, 41, 41, 41, 41, 41}, 903240833},
    };
    for (const Case& c : cases) {
        engine::Random random(c.seed);
        for (int32_t expected : c.draws) EXPECT_EQ(random.Range(c.min, c.max), expected) << c.seed;
        EXPECT_EQ(random.Range(0, 1 << 30), c.then) << c.seed;
    }
}

TEST(Random, FloatDrawsAreTheNativeBuildsOnes) {
    struct Case {
        uint64_t seed;
        float min, max;
        float draws[4];
    };
    const Case cases[] = {
        {7, 0, 1, {0x1.823ecap-1f, 0x1.e60adp-1f, 0x1.e0edcp-4f, 0x1.c8a8d8p-1f}},
        {8, -0.5f, 0.5f, {-0x1.03d4cp-6f, 0x1.aba1p-2f, 0x1.7303dp-2f, 0x1.70aedcp-2f}},
        {9, 0, 360, {0x1.75557p+7f, 0x1.67b794p+7f, 0x1.3acf3p+8f, 0x1.2a093cp+8f}},
        {10, 1.5f, 1.5f + 1e-6f, {0x1.80000ap+0f, 0x1.80000ep+0f, 0x1.800004p+0f, 0x1.80000ap+0f}},
    };
    for (const Case& c : cases) {
        engine::Random random(c.seed);
        for (float expected : c.draws) EXPECT_EQ(random.Range(c.min, c.max), expected) << c.seed;
    }
}

// The bot draws from a 32-bit generator; the 64-bit rows reach counts no Random call does, where the
// rejection of the multiply and reject mapping is most frequent (2^63 + 1 rejects nearly half).
TEST(Random, UniformBelowIsTheNativeBuildsMapping) {
    struct Case {
        int bits;
        uint64_t seed, count;
        uint64_t draws[5];
        uint64_t then;
    };
    const Case cases[] = {
        {32, 5, 150, {0x21, 0x8, 0x82, 0x7c, 0x1f}, 0x5d1ddc76},
        {32, 5, 21, {0x4, 0x1, 0x12, 0x11, 0x4}, 0x5d1ddc76},
        {32, 6, 0x80000001, {0x72493dc5, 0x2a7e5071, 0x691e0935, 0x8397eb6, 0x55650a7}, 0x5ebf7d6a},
        {32, 6, 0xffffffff, {0xe4927b89, 0xf28dcac8, 0x54fca0e2, 0x359ba7d3, 0xd23c1269}, 0x1072fd6d},
        {32, 7, 1, {0, 0, 0, 0, 0}, 0xfa6cd0d3},
        {64, 5, 3, {0x2, 0x0, 0x0, 0x2, 0x0}, 0x18a9e5bdab7504d1},
        {64,
         6,
         0x100000001,
         {0xc6ac3b5b, 0x8f629264, 0xcd8606b1, 0xcea4e89a, 0x58f3e4ff},
         0x464385ecc6296212},
        {64,
         7,
         0x8000000000000001,
         {0x7982b3aa3d1a60b1, 0x722a36026cffbe7b, 0x12152fc3e853ef6e, 0x734a7b1bc78e2223, 0x20ea8e3b9f37a9f0},
         0xb7c8aabd2e11cae4},
        {64,
         8,
         UINT64_MAX,
         {0x7bf0ad43d3052598, 0xeae84003b8eeef79, 0xdcc0f368dd58f997, 0xdc2bb6a8cd13ef85, 0x3395aae226c7ee6c},
         0xa40098dc7cd3a172},
    };
    for (const Case& c : cases) {
        std::vector<uint64_t> drawn;
        uint64_t then = 0;
        if (c.bits == 32) {
            std::mt19937 generator(uint32_t(c.seed));
            for (int i = 0; i < 5; ++i) drawn.push_back(engine::UniformBelow(generator, c.count));
            then = generator();
        } else {
            std::mt19937_64 generator(c.seed);
            for (int i = 0; i < 5; ++i) drawn.push_back(engine::UniformBelow(generator, c.count));
            then = generator();
        }
        EXPECT_EQ(drawn, std::vector<uint64_t>(std::begin(c.draws), std::end(c.draws))) << c.count;
        EXPECT_EQ(then, c.then) << c.count;
    }
}

TEST(Random, MapsAsLibstdcxxDoes) {
    if (!kLibstdcxxToCompare) GTEST_SKIP() << "built without libstdc++'s multiply and reject mapping";
    ExpectLibstdcxxMapping<std::mt19937>(UINT32_MAX);
    ExpectLibstdcxxMapping<std::mt19937_64>(UINT64_MAX);
}

// What Random drew through std::uniform_int_distribution before its mapping was its own.
TEST(Random, DrawsAsItDidThroughTheStandardDistribution) {
    if (!kLibstdcxxToCompare) GTEST_SKIP() << "built without libstdc++'s multiply and reject mapping";
    const int32_t bounds[][2] = {{0, 1},         {0, 2},         {1, 21},
                                 {0, 100},       {-5, 5},        {-1000, 1000},
                                 {0, INT32_MAX}, {INT32_MIN, 0}, {INT32_MIN, INT32_MAX}};
    const float floatBounds[][2] = {{0, 1}, {-0.5f, 0.5f}, {0, 360}, {-3.5f, 12}};
    for (uint64_t seed = 0; seed < 200; ++seed) {
        engine::Random random(seed);
        std::mt19937_64 standard(seed);
        for (int i = 0; i < 20; ++i) {
            for (const auto& b : bounds) {
                std::uniform_int_distribution<int64_t> d(b[0], int64_t(b[1]) - 1);
                ASSERT_EQ(random.Range(b[0], b[1]), d(standard)) << b[0] << ".." << b[1] << " seed " << seed;
            }
            for (const auto& b : floatBounds) {
                constexpr uint32_t kSteps = 1u << 24;
                std::uniform_int_distribution<uint32_t> d(0, kSteps);
                const float expected = b[0] + (b[1] - b[0]) * (float(d(standard)) / float(kSteps));
                ASSERT_EQ(random.Range(b[0], b[1]), expected) << b[0] << ".." << b[1] << " seed " << seed;
            }
        }
    }
}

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

// A replay puts the generator back where a run began from two numbers: its seed and the outputs drawn.
TEST(Random, ReturnsToAnyPlaceInItsSequenceFromItsSeedAndItsDraws) {
    const struct {
        uint64_t seed;
        int drawsBefore;
    } cases[] = {{7, 0}, {7, 1}, {8, 1000}, {UINT64_MAX, 37}};
    for (const auto& c : cases) {
        Random played(c.seed);
        for (int i = 0; i < c.drawsBefore; ++i)
            i % 2 ? played.Range(INT32_MIN, INT32_MAX) : int32_t(played.Range(0.0f, 360.0f));
        EXPECT_EQ(played.seed(), c.seed);
        EXPECT_GE(played.drawn(), uint64_t(c.drawsBefore)) << "each draw takes an output at least";
        Random replayed(c.seed + 1);
        replayed.SeekTo(played.seed(), played.drawn());
        for (int i = 0; i < 50; ++i) {
            ASSERT_EQ(replayed.Range(-1000, 1000), played.Range(-1000, 1000)) << c.seed << " at " << i;
            ASSERT_EQ(replayed.Value(), played.Value()) << c.seed << " at " << i;
        }
        EXPECT_EQ(replayed.drawn(), played.drawn());
    }
}
