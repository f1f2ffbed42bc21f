#pragma once
#include <cmath>
#include <optional>

#include "platform/core/det_math.h"
#include "platform/core/math.h"

namespace engine {

/// A 2D affine map: x' = a x + c y + tx, y' = b x + d y + ty. A positive angle turns from x towards
/// y: counter-clockwise in the world (y up), clockwise in pictures (y down).
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr Affine Translate(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static constexpr Affine Translate(Vector2 v) { return Translate(v.x, v.y); }
    static constexpr Affine Scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    static constexpr Affine Scale(float s) { return Scale(s, s); }
    static Affine Rotate(float degrees) { return TRS({0, 0}, degrees, {1, 1}); }
    /// Rotation by degrees about the point p.
    static Affine RotateAbout(float degrees, Vector2 p) {
        return Translate(p) * Rotate(degrees) * Translate(-p);
    }
    /// Scale, then rotate by degrees, then move by t: how a transform places what it holds. Alike on every
    /// build, as the touch targets of the interface are found with it.
    static Affine TRS(Vector2 t, float degrees, Vector2 s) {
        const det::SineCosine turn = det::SinCos(degrees * math::kDeg2Rad);
        return {turn.cos * s.x, turn.sin * s.x, -turn.sin * s.y, turn.cos * s.y, t.x, t.y};
    }

    /// Composition: (A * B)(p) = A(B(p)), so the right-hand map applies first.
    constexpr Affine operator*(const Affine& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    constexpr Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    constexpr float Determinant() const { return a * d - b * c; }
    /// The inverse map; none for a map that squashes the plane flat (a scale of 0).
    std::optional<Affine> Inverse() const {
        float det = Determinant();
        if (std::fabs(det) < 1e-12f) return std::nullopt;
        float id = 1.0f / det;
        return Affine{d * id, -b * id, -c * id, a * id, (c * ty - d * tx) * id, (b * tx - a * ty) * id};
    }
    /// How much the map stretches lengths, on average: used to pick curve flattening density.
    float MeanScale() const { return std::sqrt(std::fabs(Determinant())); }
};

}  // namespace engine
