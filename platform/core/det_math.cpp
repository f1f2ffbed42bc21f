#include "platform/core/det_math.h"

#include <cfloat>
#include <cmath>
#include <cstdint>

namespace engine::det {

// Plain IEEE arithmetic in a fixed order is what makes these the same everywhere: no wider registers
// (x87), and no fused multiply-adds (the build passes -ffp-contract=off).
static_assert(FLT_EVAL_METHOD == 0, "double arithmetic must round to double");

namespace {

constexpr double kHalfPi = 1.57079632679489661923;
// 2/pi in binary, 32 bits a word from the first bit after the point, behind one word of zeros so that a
// window may start before the point. 256 bits reach past the largest float's window.
constexpr uint32_t kTwoOverPi[] = {0,          0xA2F9836E, 0x4E441529, 0xFC2757D1, 0xF534DDC0,
                                   0xDB629599, 0x3C439041, 0xFE5163AB, 0xDEBBC561};
constexpr int kLeadingZeroBits = 32;

// 64 bits of kTwoOverPi from bit `first` (0: the first bit of the table).
uint64_t TwoOverPiBits(int first) {
    const int word = first / 32, shift = first % 32;
    const uint64_t top = uint64_t(kTwoOverPi[word]) << 32 | kTwoOverPi[word + 1];
    return top << shift | uint64_t(kTwoOverPi[word + 2]) >> (32 - shift);
}

struct Reduced {
    double r;     // in [-pi/4, pi/4]
    int quarter;  // the angle is r + quarter * pi/2, modulo 2 pi
};

// |angle| >= pi/4, finite. angle * 2/pi modulo 4 in fixed point with 62 bits after the point, from the
// bits of 2/pi that matter at the angle's exponent: exact integer arithmetic, so the nearest multiple of
// pi/2 is found at any size and the rest keeps its precision however close it comes to one.
Reduced ReduceLarge(float magnitude) {
    int scale = 0;
    const uint64_t mantissa = uint64_t(std::ldexp(std::frexp(magnitude, &scale), 24));
    const int exponent = scale - 24;  // magnitude = mantissa * 2^exponent, mantissa of 24 bits
    // Bits of 2/pi weighing 2^(2 - exponent) or more add only whole turns; 128 bits from the next one
    // leave an error below 2^-61.
    const int first = exponent - 2 + kLeadingZeroBits;
    const uint64_t high = TwoOverPiBits(first), low = TwoOverPiBits(first + 64);
    const uint64_t lowProduct = (mantissa * (low >> 32) + (mantissa * uint32_t(low) >> 32)) >> 32;
    const uint64_t fixed = mantissa * high + lowProduct;  // modulo 2^64: the angle modulo 4 quarters
    const uint64_t quarter = (fixed + (uint64_t(1) << 61)) >> 62;
    const int64_t rest = int64_t(fixed - (quarter << 62));
    return {double(rest) * (kHalfPi / 0x1p62), int(quarter)};
}

// Taylor series on [-pi/4, pi/4], to terms below 2^-53 of the result.
double SinNear(double r) {
    const double z = r * r;
    return r + r * z *
                   (-1.0 / 6 +
                    z * (1.0 / 120 +
                         z * (-1.0 / 5040 + z * (1.0 / 362880 +
                                                 z * (-1.0 / 39916800 + z * (1.0 / 6227020800 +
                                                                             z * (-1.0 / 1307674368000)))))));
}

double CosNear(double r) {
    const double z = r * r;
    return 1 + z * (-1.0 / 2 +
                    z * (1.0 / 24 + z * (-1.0 / 720 +
                                         z * (1.0 / 40320 + z * (-1.0 / 3628800 +
                                                                 z * (1.0 / 479001600 +
                                                                      z * (-1.0 / 87178291200 +
                                                                           z * (1.0 / 20922789888000))))))));
}

}  // namespace

SineCosine SinCos(float radians) {
    if (!std::isfinite(radians)) return {radians - radians, radians - radians};
    const float magnitude = std::fabs(radians);
    const Reduced reduced = magnitude < float(kHalfPi / 2) ? Reduced{magnitude, 0} : ReduceLarge(magnitude);
    const double s = SinNear(reduced.r), c = CosNear(reduced.r);
    double sine = 0, cosine = 0;
    switch (reduced.quarter) {
        case 0:
            sine = s, cosine = c;
            break;
        case 1:
            sine = c, cosine = -s;
            break;
        case 2:
            sine = -s, cosine = -c;
            break;
        default:
            sine = -c, cosine = s;
            break;
    }
    return {float(std::signbit(radians) ? -sine : sine), float(cosine)};
}

}  // namespace engine::det
