#include "platform/vector/rasterizer.h"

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

/// An edge crossing the current sub-scanline. The active list stays sorted by x from one sub-scanline
/// to the next, so re-sorting it is an insertion sort over an almost sorted list.
struct Crossing {
    const Edge* edge;
    float x;
};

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
    explicit RowAccumulator(int width) : m_width(width), m_cover(width + 2, 0), m_delta(width + 2, 0) {}

    void AddSpan(float xa, float xb, float weight) {
        xa = std::clamp(xa, 0.0f, float(m_width));
        xb = std::clamp(xb, 0.0f, float(m_width));
        if (xb <= xa) return;
        int ia = int(xa), ib = int(xb);
        if (ia == ib) {
            m_cover[ia] += weight * (xb - xa);
        } else {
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
        float* o = out.data();
        for (int x = x0; x < x1; ++x) {
            run += m_delta[x];
            float v = std::min(m_cover[x] + run, 1.0f);
            v = v < 1.0f / 1024.0f ? 0.0f : v;  // also drops rounding residue below zero
            any |= v > 0;
            o[x - x0] = v;
        }
        std::fill(m_cover.begin() + x0, m_cover.begin() + x1, 0.0f);
        std::fill(m_delta.begin() + x0, m_delta.begin() + x1, 0.0f);
        for (int x = x1; x <= m_max + 1; ++x) m_cover[x] = m_delta[x] = 0;
        m_min = m_width + 1;
        m_max = -1;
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
    int yStart = std::max(0, int(std::floor(edges.front().top)));
    int yEnd = std::min(height, int(std::ceil(maxBottom)));

    RowAccumulator acc(width);
    std::vector<float> out;
    std::vector<Crossing> active;
    size_t next = 0;
    float nextEvent = -1e30f;  // the next y where an edge starts or ends: the active list changes only there
    auto update = [&](float sy) {
        std::erase_if(active, [sy](const Crossing& c) { return c.edge->bottom <= sy; });
        for (; next < edges.size() && edges[next].top <= sy; ++next)
            if (edges[next].bottom > sy) active.push_back({&edges[next], 0});
        nextEvent = next < edges.size() ? edges[next].top : 1e30f;
        for (const Crossing& c : active) nextEvent = std::min(nextEvent, c.edge->bottom);
    };
    // One sub-scanline at height sy, its spans weighted by `weight`.
    auto scan = [&](float sy, float weight) {
        for (Crossing& c : active) c.x = c.edge->xTop + (sy - c.edge->top) * c.edge->slope;
        for (size_t i = 1; i < active.size(); ++i) {
            Crossing c = active[i];
            size_t j = i;
            for (; j > 0 && active[j - 1].x > c.x; --j) active[j] = active[j - 1];
            active[j] = c;
        }
        int winding = 0;
        float spanStart = 0;
        for (const Crossing& c : active) {
            bool wasInside = rule == FillRule::NonZero ? winding != 0 : (winding & 1) != 0;
            winding += c.edge->winding;
            bool inside = rule == FillRule::NonZero ? winding != 0 : (winding & 1) != 0;
            if (!wasInside && inside) spanStart = c.x;
            if (wasInside && !inside) acc.AddSpan(spanStart, c.x, weight);
        }
    };
    const float step = 1.0f / kSubScanlines;
    for (int y = yStart; y < yEnd; ++y) {
        float first = float(y) + 0.5f * step;
        if (first >= nextEvent) update(first);
        // A row crossed only by vertical edges, none starting or ending in it, is the same on every
        // sub-scanline: the straight sides of big shapes cost one pass instead of sixteen.
        bool uniform =
            nextEvent >= float(y + 1) &&
            std::all_of(active.begin(), active.end(), [](const Crossing& c) { return c.edge->slope == 0; });
        if (uniform) {
            scan(first, 1.0f);
        } else {
            for (int s = 0; s < kSubScanlines; ++s) {
                float sy = float(y) + (float(s) + 0.5f) * step;
                if (sy >= nextEvent) update(sy);
                scan(sy, step);
            }
        }
        acc.Flush(y, out, row);
    }
}

}  // namespace engine
