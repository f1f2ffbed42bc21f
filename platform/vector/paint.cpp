/*
 * Describes solid and gradient fills and evaluates them at a point in two steps: OffsetAt turns
 * the position into a gradient offset, and AtOffset turns that into a colour. The shorter
 * factories all funnel into the general linear or elliptical one.
 */
#include "platform/vector/paint.h"

#include <algorithm>
#include <cmath>

namespace engine {

Paint Paint::Solid(Color c) {
    Paint p;
    p.color = c;
    return p;
}

Paint Paint::Linear(Vector2 from, Vector2 to, std::vector<ColorStop> stops) {
    Paint p;
    p.kind = Kind::Linear;
    p.start = from;
    p.end = to;
    p.stops = std::move(stops);
    return p;
}

Paint Paint::Linear(Vector2 from, Vector2 to, Color a, Color b) {
    return Linear(from, to, {{0, a}, {1, b}});
}

Paint Paint::Radial(Vector2 centre, float radius, std::vector<ColorStop> stops) {
    return RadialEllipse(centre, radius, radius, std::move(stops));
}

Paint Paint::Radial(Vector2 centre, float radius, Color inner, Color outer) {
    return Radial(centre, radius, {{0, inner}, {1, outer}});
}

Paint Paint::RadialEllipse(Vector2 centre, float rx, float ry, std::vector<ColorStop> stops) {
    Paint p;
    p.kind = Kind::Radial;
    p.start = centre;
    // Kept above zero because offsets are found by dividing by the radii.
    p.radiusX = std::max(rx, 1e-6f);
    p.radiusY = std::max(ry, 1e-6f);
    p.stops = std::move(stops);
    return p;
}

float Paint::OffsetAt(Vector2 p) const {
    switch (kind) {
        case Kind::Solid:
            return 0;
        case Kind::Linear: {
            Vector2 d = end - start;
            float len2 = d.x * d.x + d.y * d.y;
            // With both ends at the same point there is no direction to measure along, so the
            // first stop's colour applies.
            if (len2 <= 0) return 0;
            // Projects the point onto the line, ignoring its distance to the side: from (0, 0) to
            // (10, 0), the point (2.5, 7) gives 25 / 100 = 0.25.
            return math::Clamp01(((p.x - start.x) * d.x + (p.y - start.y) * d.y) / len2);
        }
        case Kind::Radial: {
            float dx = (p.x - start.x) / radiusX, dy = (p.y - start.y) / radiusY;
            return math::Clamp01(std::sqrt(dx * dx + dy * dy));
        }
    }
    return 0;
}

Color Paint::AtOffset(float t) const {
    if (kind == Kind::Solid) return color;
    if (stops.empty()) return Color::Clear();
    if (t <= stops.front().offset) return stops.front().color;
    if (t >= stops.back().offset) return stops.back().color;
    // Stops must be in ascending order. The two returns above guarantee that hi exists and has a
    // predecessor. Where two stops share an offset, the later one takes over at exactly that
    // offset, giving a hard edge.
    auto hi = std::find_if(stops.begin(), stops.end(), [t](const ColorStop& s) { return s.offset > t; });
    const ColorStop& b = *hi;
    const ColorStop& a = *(hi - 1);
    float span = b.offset - a.offset;
    float f = span > 0 ? (t - a.offset) / span : 1.0f;
    // Premultiplied blend: the colour of a transparent stop must not bleed in.
    float alpha = a.color.a + (b.color.a - a.color.a) * f;
    if (alpha <= 0) return Color::Clear();
    auto mix = [&](float ca, float cb) {
        // Halfway from opaque red to fully transparent blue, alpha is 0.5 and red is (1 - 0.5) /
        // 0.5 = 1, so the colour stays pure red.
        return (ca * a.color.a + (cb * b.color.a - ca * a.color.a) * f) / alpha;
    };
    return {mix(a.color.r, b.color.r), mix(a.color.g, b.color.g), mix(a.color.b, b.color.b), alpha};
}

Color Paint::At(Vector2 p) const {
    return AtOffset(OffsetAt(p));
}

}  // namespace engine
