/*
 * Builds shapes as lists of already transformed, flattened points, and turns such a shape into the
 * outline of a thick line. Points enter through Map, and a curve is cut into chords sized by its
 * on-screen extent, so a transform must be set before the points it should affect. Current, m_open
 * and m_last carry the pen state: a drawing call either extends the last contour or starts a new
 * one at m_last. The Add shapes are built on these pen calls, apart from the path copy, which
 * appends whole contours. Stroked reads the finished points and writes overlapping pieces straight
 * into a new path, with no second mapping.
 */
#include "platform/vector/path.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A smaller value gives more segments for both curves and circles, since both counts are derived
// from it.
constexpr float kTolerance = 0.15f;  // largest distance in pixels between a curve and its flattening

// Shoelace sum, with the last point wrapping to the first. With y down, a positive result means
// clockwise on screen: (0,0), (1,0), (1,1), (0,1) gives +1.
float SignedArea(const std::vector<Vector2>& pts) {
    float area = 0;
    for (size_t i = 0, n = pts.size(); i < n; ++i) {
        const Vector2& p = pts[i];
        const Vector2& q = pts[(i + 1) % n];
        area += p.x * q.y - q.x * p.y;
    }
    return area * 0.5f;
}

/// Segments for a circle of this on-screen radius so that no chord strays more than the tolerance.
int CircleSegments(float radius) {
    // Keeps the division below away from zero and gives tiny dots a plain octagon.
    if (radius <= kTolerance) return 8;
    // A chord spanning angle s lies r(1 - cos(s/2)) inside the circle at its middle; solving that
    // for the tolerance gives s. Radius 15 gives 2 acos(0.99), about 0.283 rad, hence 23 segments.
    float step = 2.0f * std::acos(std::max(-1.0f, 1.0f - kTolerance / radius));
    return std::clamp(int(std::ceil(2.0f * math::kPi / step)), 8, 1024);
}

/// Radius factor that gives a polygon of chords spanning `stepRad` each the area of the true circle,
/// so small round things keep their weight instead of shrinking by a few percent.
float AreaTrueRadius(float stepRad) {
    // A chord triangle has area R² sin(s)/2 against the sector's r² s/2, so R/r is the root of
    // s/sin(s). With 8 segments the vertices move out by about 5.4%. Callers keep s at an eighth
    // of a turn or less, where the sine is positive.
    return stepRad > 0 ? std::sqrt(stepRad / std::sin(stepRad)) : 1.0f;
}

/// Stroke pieces overlap, so each must wind the same way for the non-zero rule to unite them.
void AddPositive(std::vector<Contour>& out, std::vector<Vector2> pts) {
    if (pts.size() < 3) return;
    if (SignedArea(pts) < 0) std::reverse(pts.begin(), pts.end());
    out.push_back({std::move(pts), true});
}

// Unit direction turned a quarter turn: a segment going right gives (0, 1), which is down on
// screen. Coinciding points have no direction and skip the division.
Vector2 Normal(Vector2 from, Vector2 to) {
    Vector2 d = to - from;
    float len = d.Length();
    return len > 0 ? Vector2(-d.y / len, d.x / len) : Vector2();
}

}  // namespace

// Returns the contour that takes the next point. After a close or an end it starts a new one whose
// first point is m_last, which is stored already mapped and so must not go through Map again.
Contour& Path::Current() {
    if (!m_open || m_contours.empty()) {
        m_contours.push_back({});
        m_contours.back().points.push_back(m_last);
        m_open = true;
    }
    return m_contours.back();
}

// The count grows with the square root of the length: 60 pixels give 10 segments, 240 give 20.
int Path::CurveSegments(float length) const {
    // Control-polygon length in pixels; one segment every few pixels keeps curves smooth.
    return std::clamp(int(std::ceil(std::sqrt(length / kTolerance) * 0.5f)), 2, 256);
}

// Starts a contour at once, so a lone MoveTo leaves a single point: Stroked draws it as a round
// dot, while filling ignores it.
Path& Path::MoveTo(Vector2 p) {
    m_last = Map(p);
    m_open = false;
    Current();
    return *this;
}

Path& Path::LineTo(Vector2 p) {
    // Must come before m_last changes, because a new contour begins at the old m_last.
    Contour& c = Current();
    m_last = Map(p);
    c.points.push_back(m_last);
    return *this;
}

Path& Path::QuadTo(Vector2 control, Vector2 p) {
    Contour& c = Current();
    // An affine map of a Bézier curve is the curve of its mapped control points, so mapping these
    // is enough and the length is measured in target pixels.
    Vector2 p0 = m_last, p1 = Map(control), p2 = Map(p);
    int n = CurveSegments((p1 - p0).Length() + (p2 - p1).Length());
    // Starts at 1 because the contour already ends at p0; the last step has u = 0 and lands on p2.
    for (int i = 1; i <= n; ++i) {
        float t = float(i) / float(n), u = 1 - t;
        c.points.push_back(p0 * (u * u) + p1 * (2 * u * t) + p2 * (t * t));
    }
    m_last = p2;
    return *this;
}

Path& Path::CubicTo(Vector2 control1, Vector2 control2, Vector2 p) {
    Contour& c = Current();
    Vector2 p0 = m_last, p1 = Map(control1), p2 = Map(control2), p3 = Map(p);
    int n = CurveSegments((p1 - p0).Length() + (p2 - p1).Length() + (p3 - p2).Length());
    for (int i = 1; i <= n; ++i) {
        float t = float(i) / float(n), u = 1 - t;
        c.points.push_back(p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t));
    }
    m_last = p3;
    return *this;
}

Path& Path::ArcTo(Vector2 centre, float radius, float fromDeg, float toDeg) {
    float sweep = (toDeg - fromDeg) * math::kDeg2Rad;
    float screenRadius = radius * m_transform.MeanScale();
    // Takes the arc's share of a full circle's segments: 23 for the circle gives 6 for a quarter.
    // Rounding up keeps each chord within the circle's own step.
    int n = std::max(2, int(std::ceil(CircleSegments(screenRadius) * std::fabs(sweep) / (2 * math::kPi))));
    float a0 = fromDeg * math::kDeg2Rad;
    radius *= AreaTrueRadius(std::fabs(sweep) / float(n));
    Vector2 first = centre + Vector2(std::cos(a0), std::sin(a0)) * radius;
    if (m_open && !m_contours.empty())
        LineTo(first);
    else
        MoveTo(first);
    // Fetched only now, since the call above may have added a contour and moved the vector's
    // storage.
    Contour& c = Current();
    for (int i = 1; i <= n; ++i) {
        float a = a0 + sweep * float(i) / float(n);
        m_last = Map(centre + Vector2(std::cos(a), std::sin(a)) * radius);
        c.points.push_back(m_last);
    }
    return *this;
}

Path& Path::Close() {
    if (m_open && !m_contours.empty()) {
        m_contours.back().closed = true;
        // The pen returns to the contour's start, so a LineTo straight after Close begins a new
        // contour there.
        m_last = m_contours.back().points.front();
    }
    m_open = false;
    return *this;
}

Path& Path::AddRect(float x, float y, float w, float h) {
    MoveTo({x, y}).LineTo({x + w, y}).LineTo({x + w, y + h}).LineTo({x, y + h});
    return Close();
}

Path& Path::AddRoundRect(float x, float y, float w, float h, float radius) {
    // At half the shorter side the corners meet: a 20 by 10 box asked for radius 8 gets 5.
    float r = std::clamp(radius, 0.0f, std::min(w, h) * 0.5f);
    if (r <= 0) return AddRect(x, y, w, h);
    // Makes the first arc start a fresh contour; each later arc then joins on with a line, which
    // forms the straight sides.
    m_open = false;
    ArcTo({x + w - r, y + r}, r, -90, 0);
    ArcTo({x + w - r, y + h - r}, r, 0, 90);
    ArcTo({x + r, y + h - r}, r, 90, 180);
    ArcTo({x + r, y + r}, r, 180, 270);
    return Close();
}

Path& Path::AddCircle(Vector2 centre, float radius) {
    return AddEllipse(centre, radius, radius);
}

Path& Path::AddEllipse(Vector2 centre, float rx, float ry) {
    // The larger radius sets the count, so the flatter axis gets at least the detail it needs.
    int n = CircleSegments(std::max(rx, ry) * m_transform.MeanScale());
    float k = AreaTrueRadius(2 * math::kPi / float(n));
    m_open = false;
    for (int i = 0; i < n; ++i) {
        float a = 2 * math::kPi * float(i) / float(n);
        Vector2 p = centre + Vector2(std::cos(a) * rx * k, std::sin(a) * ry * k);
        if (i == 0)
            MoveTo(p);
        else
            LineTo(p);
    }
    return Close();
}

Path& Path::AddPolygon(std::span<const Vector2> points) {
    if (points.empty()) return *this;
    MoveTo(points[0]);
    for (size_t i = 1; i < points.size(); ++i) LineTo(points[i]);
    return Close();
}

Path& Path::AddRing(Vector2 centre, float outerRadius, float innerRadius) {
    AddCircle(centre, outerRadius);
    // Remembers the inner circle by index, as the next call can reallocate the contours.
    size_t inner = m_contours.size();
    AddCircle(centre, innerRadius);
    std::reverse(m_contours[inner].points.begin(), m_contours[inner].points.end());
    return *this;
}

Path& Path::AddStar(Vector2 centre, int points, float outerRadius, float innerRadius, float rotationDeg) {
    std::vector<Vector2> pts;
    for (int i = 0; i < points * 2; ++i) {
        // With y down, -90 degrees points up. Tips and notches alternate every pi / points: 36
        // degrees for five tips.
        float a = (rotationDeg - 90.0f) * math::kDeg2Rad + math::kPi * float(i) / float(points);
        float r = (i % 2 == 0) ? outerRadius : innerRadius;
        pts.push_back(centre + Vector2(std::cos(a), std::sin(a)) * r);
    }
    return AddPolygon(pts);
}

// The other path's points already carry its own transform, so this one is applied on top. They are
// not flattened again, and a large enlargement here shows the chords.
Path& Path::AddPath(const Path& other) {
    for (const Contour& c : other.m_contours) {
        Contour mapped{{}, c.closed};
        mapped.points.reserve(c.points.size());
        for (Vector2 p : c.points) mapped.points.push_back(Map(p));
        m_contours.push_back(std::move(mapped));
    }
    m_open = false;
    return *this;
}

Path Path::Stroked(float width) const {
    Path out;
    float h = width * 0.5f;
    // A full disc serves as both cap and join; the half hidden under a band is harmless under the
    // non-zero rule.
    auto cap = [&](Vector2 p) {
        std::vector<Vector2> pts;
        int n = CircleSegments(h);
        float k = AreaTrueRadius(2 * math::kPi / float(n));
        for (int i = 0; i < n; ++i) {
            float a = 2 * math::kPi * float(i) / float(n);
            pts.push_back(p + Vector2(std::cos(a), std::sin(a)) * (h * k));
        }
        AddPositive(out.m_contours, std::move(pts));
    };
    for (const Contour& c : m_contours) {
        std::vector<Vector2> pts;
        // Drops near-repeated points, whose segments would have no usable direction.
        for (Vector2 p : c.points)
            if (pts.empty() || (p - pts.back()).Length() > 1e-4f) pts.push_back(p);
        // A closed contour that also ends on its start point would otherwise have a zero-length
        // closing segment.
        if (c.closed && pts.size() > 2 && (pts.front() - pts.back()).Length() <= 1e-4f) pts.pop_back();
        size_t n = pts.size();
        if (n == 0) continue;
        if (n == 1) {
            cap(pts[0]);
            continue;
        }
        // Two points enclose nothing, so a closed pair is stroked as one open segment.
        bool closed = c.closed && n > 2;
        size_t segments = closed ? n : n - 1;
        std::vector<Vector2> normals(segments);
        std::vector<float> lengths(segments);
        for (size_t i = 0; i < segments; ++i) {
            normals[i] = Normal(pts[i], pts[(i + 1) % n]);
            lengths[i] = (pts[(i + 1) % n] - pts[i]).Length();
        }
        // A vertex is smooth when the line bends gently there and both its segments are long enough for
        // the inner edge not to fold back; smooth runs become one band, other vertices get round joins.
        auto smooth = [&](size_t v) {
            if (!closed && (v == 0 || v == n - 1)) return false;
            size_t before = (v + segments - 1) % segments, after = v % segments;
            float cosTurn = normals[before].x * normals[after].x + normals[before].y * normals[after].y;
            // A cosine of 0.94 is a turn of about 20 degrees; anything sharper gets a disc.
            if (cosTurn < 0.94f) return false;
            // Tangent of half the turn. The inner edge loses h times this at each end of a
            // segment, hence the factor of two in the length test.
            float tanHalf = std::sqrt(std::max(0.0f, (1 - cosTurn) / (1 + cosTurn)));
            return std::min(lengths[before], lengths[after]) >= 2 * h * tanHalf;
        };
        // The band's edge at a vertex: along the mitre of a smooth bend, else square to the segment.
        auto offset = [&](size_t v, size_t segment, bool miter) {
            Vector2 nrm = normals[segment];
            if (miter) {
                // The sum points along the bisector; dividing by dot lengthens it so that the edge
                // stays exactly h from both segments.
                Vector2 sum = normals[(v + segments - 1) % segments] + normals[v % segments];
                float dot = sum.x * nrm.x + sum.y * nrm.y;  // |sum| cos(half turn)
                nrm = dot > 0 ? sum / dot : nrm;
            }
            return nrm * h;
        };
        std::vector<size_t> breaks;
        for (size_t v = 0; v < n; ++v)
            if (!smooth(v)) breaks.push_back(v);
        // Only a closed line gets here, since the ends of an open one are always breaks.
        if (breaks.empty()) {
            // A closed line smooth all round: a ring between the two offset outlines.
            std::vector<Vector2> left, right;
            for (size_t v = 0; v < n; ++v) {
                Vector2 o = offset(v, v % segments, true);
                left.push_back(pts[v] + o);
                right.push_back(pts[v] - o);
            }
            // Which side lies outside depends on the contour's direction, so the areas decide.
            bool leftOuter = std::fabs(SignedArea(left)) > std::fabs(SignedArea(right));
            std::vector<Vector2>& outer = leftOuter ? left : right;
            std::vector<Vector2>& inner = leftOuter ? right : left;
            // Opposite windings cancel inside the inner outline and leave the hole unpainted.
            if (SignedArea(outer) < 0) std::reverse(outer.begin(), outer.end());
            if (SignedArea(inner) > 0) std::reverse(inner.begin(), inner.end());
            out.m_contours.push_back({std::move(outer), true});
            out.m_contours.push_back({std::move(inner), true});
            continue;
        }
        for (size_t v : breaks) cap(pts[v]);
        // Bands from each break to the next, walking round a closed line past its end.
        size_t runs = closed ? breaks.size() : breaks.size() - 1;
        for (size_t r = 0; r < runs; ++r) {
            // Adding n lets the last run pass the end: a single break at 3 of 10 points runs from
            // 3 to 13, once round.
            size_t from = breaks[r], to = closed && r + 1 == breaks.size() ? breaks[0] + n : breaks[r + 1];
            std::vector<Vector2> left, right;
            for (size_t k = from; k <= to; ++k) {
                size_t v = k % n;
                bool isEnd = k == from || k == to;
                // The final vertex belongs to the segment arriving at it; the others use the one
                // leaving. Both ends are cut square, and the discs there cover the gaps.
                size_t segment = k == to ? (k + segments - 1) % segments : k % segments;
                Vector2 o = offset(v, segment, !isEnd);
                left.push_back(pts[v] + o);
                right.push_back(pts[v] - o);
            }
            // Out along the left edge and back along the right makes one closed polygon.
            left.insert(left.end(), right.rbegin(), right.rend());
            AddPositive(out.m_contours, std::move(left));
        }
    }
    return out;
}

bool Path::Empty() const {
    return std::none_of(m_contours.begin(), m_contours.end(),
                        [](const Contour& c) { return !c.points.empty(); });
}

Rect Path::Bounds() const {
    bool any = false;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (const Contour& c : m_contours)
        for (Vector2 p : c.points) {
            // Seeds the box from the first point; starting from zero would stretch it to the
            // origin. Points (5,5) and (8,9) give {5, 5, 3, 4}.
            if (!any) {
                x0 = x1 = p.x;
                y0 = y1 = p.y;
                any = true;
            }
            x0 = std::min(x0, p.x);
            y0 = std::min(y0, p.y);
            x1 = std::max(x1, p.x);
            y1 = std::max(y1, p.y);
        }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
