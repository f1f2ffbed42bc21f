/*
 * Turns a path into rows of pixel coverage between 0 and 1. BuildEdges lists the sloping sides
 * sorted by top, RasterizePath sweeps sample lines down through them, and the spans found inside
 * the shape gather in a RowAccumulator, which reports a finished pixel row to the callback.
 * Coverage is exact horizontally and sampled vertically.
 */
#include "platform/render/rasterizer.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

constexpr int kSubScanlines = 16;

struct Edge {
    float top, bottom;  // y range, top < bottom
    float xTop;         // x at `top`
    float slope;        // dx / dy
    int winding;        // +1 going down, -1 going up
};

struct Crossing {
    float x;
    int winding;
    bool operator<(const Crossing& o) const { return x < o.x; }
};

// Horizontal sides are dropped because no sample line can cross them, and non-finite points
// because they would spoil the sort. Upward sides are swapped to run down while the winding keeps
// their direction: (0,10) to (5,0) becomes top 0, bottom 10, xTop 5, slope -0.5, winding -1.
std::vector<Edge> BuildEdges(const Path& path) {
    std::vector<Edge> edges;
    for (const Contour& c : path.Contours()) {
        size_t n = c.points.size();
        if (n < 2) continue;
        for (size_t i = 0; i < n; ++i) {
            Vector2 a = c.points[i], b = c.points[(i + 1) % n];  // filling closes every contour
            if (a.y == b.y || !std::isfinite(a.x + a.y + b.x + b.y)) continue;
            int winding = b.y > a.y ? 1 : -1;
            if (winding < 0) std::swap(a, b);
            edges.push_back({a.y, b.y, a.x, (b.x - a.x) / (b.y - a.y), winding});
        }
    }
    std::sort(edges.begin(), edges.end(), [](const Edge& l, const Edge& r) { return l.top < r.top; });
    return edges;
}

/// One row's accumulators: exact partial coverage at span ends, and a running difference for the
/// fully covered pixels between them, so a long span costs two writes instead of its length.
class RowAccumulator {
public:
    // Two spare entries: a span ending at the right border writes at index `width`, and Flush
    // clears one past that.
    explicit RowAccumulator(int width) : m_width(width), m_cover(width + 2, 0), m_delta(width + 2, 0) {}

    void AddSpan(float xa, float xb, float weight) {
        xa = std::clamp(xa, 0.0f, float(m_width));
        xb = std::clamp(xb, 0.0f, float(m_width));
        if (xb <= xa) return;
        int ia = int(xa), ib = int(xb);
        if (ia == ib) {
            m_cover[ia] += weight * (xb - xa);
        } else {
            // A span from 1.25 to 4.5 adds 0.75 of the weight to pixel 1 and 0.5 to pixel 4, while
            // the differences at 2 and 4 give pixels 2 and 3 the full weight.
            m_cover[ia] += weight * (float(ia + 1) - xa);
            m_delta[ia + 1] += weight;
            m_delta[ib] -= weight;
            m_cover[ib] += weight * (xb - float(ib));
        }
        m_min = std::min(m_min, ia);
        m_max = std::max(m_max, ib);
    }

    /// Resolves the row into `out`, reports it and clears the accumulators.
    void Flush(int y, std::vector<float>& out, const CoverageRow& row) {
        if (m_min > m_max) return;
        int x0 = m_min, x1 = std::min(m_max + 1, m_width);
        out.resize(size_t(x1 - x0));
        float run = 0;
        bool any = false;
        for (int x = x0; x < x1; ++x) {
            run += m_delta[x];
            float v = std::clamp(m_cover[x] + run, 0.0f, 1.0f);
            // Drops the tiny remainders that adding and subtracting floats can leave in the
            // running sum.
            if (v < 1.0f / 1024.0f) v = 0;
            any |= v > 0;
            out[size_t(x - x0)] = v;
            m_cover[x] = 0;
            m_delta[x] = 0;
        }
        for (int x = x1; x <= m_max + 1; ++x) m_cover[x] = m_delta[x] = 0;
        m_min = m_width + 1;
        m_max = -1;
        // The buffer is reused for the next row, so the callback must copy what it wants to keep.
        if (any) row(y, x0, x1, out.data());
    }

private:
    int m_width;
    std::vector<float> m_cover, m_delta;
    int m_min = 1 << 30, m_max = -1;
};

}  // namespace

void RasterizePath(const Path& path, FillRule rule, int width, int height, const CoverageRow& row) {
    if (width <= 0 || height <= 0) return;
    std::vector<Edge> edges = BuildEdges(path);
    if (edges.empty()) return;
    float maxBottom = 0;
    for (const Edge& e : edges) maxBottom = std::max(maxBottom, e.bottom);
    // Edges are sorted by top, so the first one holds the smallest.
    int yStart = std::max(0, int(std::floor(edges.front().top)));
    int yEnd = std::min(height, int(std::ceil(maxBottom)));

    RowAccumulator acc(width);
    std::vector<float> out;
    std::vector<const Edge*> active;
    std::vector<Crossing> crossings;
    size_t next = 0;
    const float weight = 1.0f / kSubScanlines;
    for (int y = yStart; y < yEnd; ++y) {
        for (int s = 0; s < kSubScanlines; ++s) {
            // Samples sit in the middle of their strips: row 3 is sampled from 3.03125 to 3.96875.
            float sy = float(y) + (float(s) + 0.5f) * weight;
            while (next < edges.size() && edges[next].top <= sy) active.push_back(&edges[next++]);
            // An edge counts from its top up to but not including its bottom, so a corner shared
            // by two stacked edges is crossed once.
            std::erase_if(active, [sy](const Edge* e) { return e->bottom <= sy; });
            crossings.clear();
            for (const Edge* e : active)
                if (e->top <= sy) crossings.push_back({e->xTop + (sy - e->top) * e->slope, e->winding});
            std::sort(crossings.begin(), crossings.end());
            int winding = 0;
            float spanStart = 0;
            for (const Crossing& c : crossings) {
                // For two nested contours in the same direction the winding runs 1, 2, 1, 0:
                // NonZero yields one span, while the even-odd test closes it at 2 and leaves a
                // hole.
                bool wasInside = rule == FillRule::NonZero ? winding != 0 : (winding & 1) != 0;
                winding += c.winding;
                bool inside = rule == FillRule::NonZero ? winding != 0 : (winding & 1) != 0;
                if (!wasInside && inside) spanStart = c.x;
                if (wasInside && !inside) acc.AddSpan(spanStart, c.x, weight);
            }
        }
        acc.Flush(y, out, row);
    }
}

}  // namespace engine
