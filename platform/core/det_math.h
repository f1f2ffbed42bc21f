#pragma once

namespace engine::det {

struct SineCosine {
    float sin, cos;
};

/// The sine and cosine of an angle in radians, with the same bits on every build. std::sin and std::cos
/// come from the C library, and libraries round the last bit differently for about one angle in a
/// hundred, which a seeded run must not see. These are the nearest floats to the exact values (checked
/// for every float), which glibc's are too for all but about one angle in a hundred. Any finite angle;
/// NaN for an infinite or NaN one.
SineCosine SinCos(float radians);

}  // namespace engine::det
