#include "platform/core/det_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "platform/core/affine.h"
#include "platform/core/math.h"

namespace {

float FloatOfBits(uint32_t bits) {
    float f = 0;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

// How many floats lie between a and b.
int64_t UlpsApart(float a, float b) {
    auto ordered = [](float f) {
        int32_t bits = 0;
        std::memcpy(&bits, &f, sizeof bits);
        return bits < 0 ? int64_t(INT32_MIN) - bits : int64_t(bits);
    };
    return std::llabs(ordered(a) - ordered(b));
}

// The C library's double-precision functions are far more precise than a float: rounded, they are the
// nearest float to the exact value, or next to it.
void ExpectWithinAnUlp(float radians) {
    const engine::det::SineCosine ours = engine::det::SinCos(radians);
    const float sine = float(std::sin(double(radians))), cosine = float(std::cos(double(radians)));
    ASSERT_LE(UlpsApart(ours.sin, sine), 1)
        << std::hexfloat << radians << ": " << ours.sin << " for " << sine;
    ASSERT_LE(UlpsApart(ours.cos, cosine), 1)
        << std::hexfloat << radians << ": " << ours.cos << " for " << cosine;
}

}  // namespace

TEST(DetMath, SinCosIsWithinAnUlpOfTheExactValues) {
    // Densely over the turns the game uses, including every multiple of pi/2 the sweep passes close by.
    for (float radians = -32; radians <= 32; radians += 0x1p-12f) ExpectWithinAnUlp(radians);
    // Sparsely over every size of float, where reducing to a quarter turn needs many bits of pi.
    for (uint32_t bits = 0; bits < 0x7F800000; bits += 4099) {
        ExpectWithinAnUlp(FloatOfBits(bits));
        ExpectWithinAnUlp(-FloatOfBits(bits));
    }
    for (float radians : {std::numeric_limits<float>::max(), 0x1.921fb6p+1f, 0x1.921fb6p+0f, 0x1.921fb4p+0f,
                          std::numeric_limits<float>::denorm_min()})
        ExpectWithinAnUlp(radians);
}

// The same bits on every build: these were computed on the native build, and match its glibc there.
TEST(DetMath, SinCosGivesTheNativeBuildsBits) {
    struct Case {
        float radians, sin, cos;
    };
    const Case cases[] = {
        {0, 0, 1},
        {0x1.4484cp-100f, 0x1.4484cp-100f, 1},
        {0.5f, 0x1.eaee88p-2f, 0x1.c1528p-1f},
        {-2.5f, -0x1.326afp-1f, -0x1.9a2f7ep-1f},
        {0x1.921fb6p+1f, -0x1.777a5cp-24f, -1},  // pi as a float, just past pi
        {100, -0x1.03425cp-1f, 0x1.b981dcp-1f},
        {12345.678f, -0x1.68961p-1f, 0x1.6b7c4p-1f},
        {1e20f, 0x1.502ad2p-1f, 0x1.822e46p-1f},
        {std::numeric_limits<float>::max(), -0x1.0b3366p-1f, 0x1.b4bf2cp-1f},
    };
    for (const Case& c : cases) {
        const engine::det::SineCosine turned = engine::det::SinCos(c.radians);
        EXPECT_EQ(turned.sin, c.sin) << std::hexfloat << c.radians;
        EXPECT_EQ(turned.cos, c.cos) << std::hexfloat << c.radians;
    }
    EXPECT_TRUE(std::signbit(engine::det::SinCos(-0.0f).sin));
    for (float odd : {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                      std::numeric_limits<float>::quiet_NaN()}) {
        EXPECT_TRUE(std::isnan(engine::det::SinCos(odd).sin));
        EXPECT_TRUE(std::isnan(engine::det::SinCos(odd).cos));
    }
}

// Transforms, colliders and the interface's touch targets turn through these two: glibc's sinf rounds the
// sine of 6.1 degrees up, the exact value rounds down. The angle is read at run time, as the compiler
// works out the sine of a constant exactly itself.
TEST(DetMath, RotationsTurnWithIt) {
    volatile float degrees = 6.1f;
    const float sine = 0x1.b341f2p-4f, cosine = 0x1.fd19dcp-1f;
    EXPECT_EQ(engine::math::Rotate({1, 0}, degrees), engine::Vector2(cosine, sine));
    const engine::Affine turn = engine::Affine::TRS({0, 0}, degrees, {1, 1});
    EXPECT_EQ(turn.a, cosine);
    EXPECT_EQ(turn.b, sine);
}
