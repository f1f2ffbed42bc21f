#pragma once
#include <span>
#include <vector>

#include "platform/core/affine.h"
#include "platform/core/math.h"

namespace engine {

/// One flattened outline: a run of points, closed (a polygon) or open (a polyline to stroke).
struct Contour {
    std::vector<Vector2> points;
    bool closed = false;
};

/// A shape in picture pixels (x right, y down), made of contours. Curves are flattened into short
/// lines as they are added, after the current transform, so a path scaled up stays smooth.
/// Filling closes every contour; stroking honours Close().
class Path {
public:
    Path() = default;
    explicit Path(const Affine& transform) : m_transform(transform) {}

    /// Applies to every point added from now on.
    void SetTransform(const Affine& transform) { m_transform = transform; }

    Path& MoveTo(Vector2 p);
    Path& LineTo(Vector2 p);
    Path& QuadTo(Vector2 control, Vector2 p);
    Path& CubicTo(Vector2 control1, Vector2 control2, Vector2 p);
    /// An arc of the circle (centre, radius) from angle `fromDeg` to `toDeg` (degrees, clockwise on
    /// screen for growing angles); joins the current contour with a line, or starts one.
    Path& ArcTo(Vector2 centre, float radius, float fromDeg, float toDeg);
    Path& Close();
    /// Ends the current contour open, so the next arc or line starts a new one.
    Path& EndContour() {
        m_open = false;
        return *this;
    }

    Path& AddRect(float x, float y, float w, float h);
    Path& AddRoundRect(float x, float y, float w, float h, float radius);
    Path& AddCircle(Vector2 centre, float radius);
    Path& AddEllipse(Vector2 centre, float rx, float ry);
    /// A closed polygon through the points.
    Path& AddPolygon(std::span<const Vector2> points);
    /// A ring between two radii; the inner circle runs the other way, so it is a hole under either rule.
    Path& AddRing(Vector2 centre, float outerRadius, float innerRadius);
    /// A star with `points` tips alternating between the two radii, the first tip straight up.
    Path& AddStar(Vector2 centre, int points, float outerRadius, float innerRadius, float rotationDeg = 0);
    /// Every contour of `other`, put through the current transform.
    Path& AddPath(const Path& other);

    /// The outline of a thick line along every contour: round caps and round joins. Fill the result
    /// with the non-zero rule (its pieces overlap).
    Path Stroked(float width) const;

    const std::vector<Contour>& Contours() const { return m_contours; }
    bool Empty() const;
    /// Bounding box of every point (x, y is the top-left corner here); all zero when empty.
    Rect Bounds() const;

private:
    Vector2 Map(Vector2 p) const { return m_transform.Apply(p); }
    Contour& Current();
    int CurveSegments(float length) const;

    Affine m_transform;
    std::vector<Contour> m_contours;
    Vector2 m_last;       // the last point added, before the transform
    bool m_open = false;  // the last contour takes further LineTo/curves
};

}  // namespace engine
