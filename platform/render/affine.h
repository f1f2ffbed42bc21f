#pragma once
#include <cmath>

#include "platform/core/math.h"

namespace engine {

/// A 2D affine map: x' = a x + c y + e, y' = b x + d y + f. Used by the painter to place paths and
/// images; in picture space y grows downwards, so a positive angle turns clockwise on screen.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    static constexpr Affine Translate(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static constexpr Affine Translate(Vector2 v) { return Translate(v.x, v.y); }
    static constexpr Affine Scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    static constexpr Affine Scale(float s) { return Scale(s, s); }
    static Affine Rotate(float degrees) {
        float cs = std::cos(degrees * math::kDeg2Rad), sn = std::sin(degrees * math::kDeg2Rad);
        return {cs, sn, -sn, cs, 0, 0};
    }
    /// Rotation by degrees about the point p.
    static Affine RotateAbout(float degrees, Vector2 p) {
        return Translate(p) * Rotate(degrees) * Translate(-p);
    }

    /// Composition: (A * B)(p) = A(B(p)), so the right-hand map applies first.
    constexpr Affine operator*(const Affine& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,     a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.e + c * o.f + e, b * o.e + d * o.f + f};
    }
    constexpr Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
    constexpr float Determinant() const { return a * d - b * c; }
    /// The inverse map; the identity for a singular map, which has none.
    constexpr Affine Inverse() const {
        float det = Determinant();
        if (det == 0) return {};
        float id = 1.0f / det;
        return {d * id, -b * id, -c * id, a * id, (c * f - d * e) * id, (b * e - a * f) * id};
    }
    /// How much the map stretches lengths, on average: used to pick curve flattening density.
    float MeanScale() const { return std::sqrt(std::fabs(Determinant())); }
};

}  // namespace engine
