#pragma once
#include <vector>

#include "platform/core/math.h"

namespace engine {

/// A colour at a place along a gradient, offset in 0..1.
struct ColorStop {
    float offset = 0;
    Color color;
};

/// What a shape is filled with: one colour, or a gradient along a line or out from a centre.
/// Gradients blend in premultiplied colour, so a stop fading to transparent does not darken.
/// Coordinates are picture pixels, the same space as the path being filled.
struct Paint {
    enum class Kind { Solid, Linear, Radial };

    Kind kind = Kind::Solid;
    Color color = Color::White();
    Vector2 start;      // linear: where offset 0 lies; radial: the centre
    Vector2 end;        // linear: where offset 1 lies
    float radiusX = 1;  // radial: the ellipse on which offset 1 lies
    float radiusY = 1;
    std::vector<ColorStop> stops;

    static Paint Solid(Color c);
    static Paint Linear(Vector2 from, Vector2 to, std::vector<ColorStop> stops);
    static Paint Linear(Vector2 from, Vector2 to, Color a, Color b);
    static Paint Radial(Vector2 centre, float radius, std::vector<ColorStop> stops);
    static Paint Radial(Vector2 centre, float radius, Color inner, Color outer);
    static Paint RadialEllipse(Vector2 centre, float rx, float ry, std::vector<ColorStop> stops);

    /// The gradient position of a point, clamped to 0..1 (0 for a solid paint).
    float OffsetAt(Vector2 p) const;
    /// The colour at a point, straight alpha; exact, for tests and single samples.
    Color At(Vector2 p) const;
    /// The colour at a gradient offset, straight alpha.
    Color AtOffset(float t) const;
};

}  // namespace engine
