/*
 * Gathers a frame's shapes into one vertex array, with batches marking runs of it that share a
 * texture and blend mode. Each shape is tested against the clip, then BeginPrimitive extends or
 * opens a batch, then its vertices are pushed. Clip, blend mode and frame size act on the shapes
 * added after they are set.
 */
#include "platform/render/draw_list.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// How far, in pixels, a quad's corners may stray from an upright rectangle and still be drawn as one:
// far below what anyone can see, well above the rounding of a rotation that is zero in all but name.
constexpr float kStraightTolerance = 1.0f / 64.0f;

bool Close(float a, float b) {
    return std::fabs(a - b) <= kStraightTolerance;
}

}  // namespace

DrawList::DrawList() {
    m_vertices.reserve(size_t{64} * 1024);
    m_batches.reserve(size_t{4} * 1024);
}

void DrawList::Clear() {
    // Clearing a vector keeps its capacity, which lets the next frame reuse the storage. The frame
    // size also survives.
    m_vertices.clear();
    m_batches.clear();
    m_blend = BlendMode::Alpha;
    m_clipping = false;
    m_firstVisible = 0;
    m_frameCovered = false;
}

// Counts the vertices before they exist, so the caller must push exactly vertexCount of them
// before the next primitive begins.
DrawList::Rgba DrawList::BeginPrimitive(const Texture* texture, Color color, int vertexCount) {
    const Rgba c{math::UnitToByte(color.r), math::UnitToByte(color.g), math::UnitToByte(color.b),
                 math::UnitToByte(color.a)};
    const bool opaque = c.a == 255 && (!texture || texture->opaque);
    // Only Alpha is narrowed to Opaque; another blend mode stays as set even at full alpha.
    const BlendMode blend = m_blend == BlendMode::Alpha && opaque ? BlendMode::Opaque : m_blend;
    // Only the last batch is compared, which preserves the drawing order: textures A, B, A make
    // three batches.
    if (m_batches.empty() || m_batches.back().texture != texture || m_batches.back().blend != blend)
        m_batches.push_back({texture, uint32_t(m_vertices.size()), 0, blend});
    m_batches.back().vertexCount += uint32_t(vertexCount);
    return c;
}

bool DrawList::OutsideClip(const Vector2* points, int count) const {
    float minX = points[0].x, maxX = points[0].x, minY = points[0].y, maxY = points[0].y;
    for (int i = 1; i < count; ++i) {
        minX = std::min(minX, points[i].x);
        maxX = std::max(maxX, points[i].x);
        minY = std::min(minY, points[i].y);
        maxY = std::max(maxY, points[i].y);
    }
    // Tests the bounding box, and touching edges count as outside: with a clip from x 10 to 30, a
    // shape starting at 30 is dropped.
    return maxX <= m_clip.x || minX >= m_clip.x + m_clip.width || maxY <= m_clip.y ||
           minY >= m_clip.y + m_clip.height;
}

void DrawList::AddTriangle(const Texture* texture, const Vector2 p[3], const Vector2 uv[3], Color color) {
    if (color.a <= 0 || (m_clipping && OutsideClip(p, 3))) return;
    const Rgba c = BeginPrimitive(texture, color, 3);
    for (int i = 0; i < 3; ++i) Push(p[i], uv[i], c);
}

void DrawList::AddQuad(const Texture* texture, const Vector2 corners[4], const Vector2 uvs[4], Color color) {
    if (color.a <= 0) return;
    Vector2 p[4] = {corners[0], corners[1], corners[2], corners[3]};
    // Snaps the corners to shared coordinates, so the exact comparisons below and in PushQuad
    // hold: top corners at y 10 and 10.01 both become 10.
    if (Close(p[0].y, p[1].y) && Close(p[3].y, p[2].y) && Close(p[0].x, p[3].x) && Close(p[1].x, p[2].x)) {
        p[1].y = p[0].y;
        p[2] = {p[1].x, p[3].y};
        p[3].x = p[0].x;
    }
    if (!m_clipping) return PushQuad(texture, p, uvs, color);
    if (OutsideClip(p, 4)) return;
    const bool axisAligned = p[0].y == p[1].y && p[2].y == p[3].y && p[0].x == p[3].x && p[1].x == p[2].x;
    // A quad without width or height would divide by zero in the cut below.
    if (!axisAligned || p[0].x == p[1].x || p[0].y == p[3].y) return PushQuad(texture, p, uvs, color);
    // Cut the quad's parameter range (s across, t down) to the clip, and the texture coordinates with it.
    auto range = [](float from, float to, float lo, float hi, float& t0, float& t1) {
        // An edge from 0 to 100 with a clip from 25 to 75 gives 0.25 to 0.75. A mirrored edge from
        // 100 to 0 gives 0.75 and 0.25, hence the swap.
        float a = (lo - from) / (to - from), b = (hi - from) / (to - from);
        if (a > b) std::swap(a, b);
        t0 = std::max(0.0f, a);
        t1 = std::min(1.0f, b);
    };
    float s0, s1, t0, t1;
    range(p[0].x, p[1].x, m_clip.x, m_clip.x + m_clip.width, s0, s1);
    range(p[0].y, p[3].y, m_clip.y, m_clip.y + m_clip.height, t0, t1);
    // A clip of no width or height lying inside the quad gets past OutsideClip and ends here.
    if (s0 >= s1 || t0 >= t1) return;
    auto at = [](const Vector2 q[4], float s, float t) {
        // Works from corners 0, 1 and 3 alone, so the texture coordinates are taken to form a
        // parallelogram as well.
        return Vector2{q[0].x + (q[1].x - q[0].x) * s + (q[3].x - q[0].x) * t,
                       q[0].y + (q[1].y - q[0].y) * s + (q[3].y - q[0].y) * t};
    };
    const Vector2 cut[4] = {at(p, s0, t0), at(p, s1, t0), at(p, s1, t1), at(p, s0, t1)};
    const Vector2 cutUv[4] = {at(uvs, s0, t0), at(uvs, s1, t0), at(uvs, s1, t1), at(uvs, s0, t1)};
    PushQuad(texture, cut, cutUv, color);
}

void DrawList::PushQuad(const Texture* texture, const Vector2 p[4], const Vector2 uv[4], Color color) {
    const Rgba c = BeginPrimitive(texture, color, 6);
    const bool upright = p[0].y == p[1].y && p[2].y == p[3].y && p[0].x == p[3].x && p[1].x == p[2].x;
    // BeginPrimitive has just made the last batch this quad's own, so its blend mode tells whether
    // the quad is opaque. The min and max let a mirrored quad count too.
    if (m_batches.back().blend == BlendMode::Opaque && upright && std::min(p[0].x, p[1].x) <= 0 &&
        std::max(p[0].x, p[1].x) >= m_frameWidth && std::min(p[0].y, p[3].y) <= 0 &&
        std::max(p[0].y, p[3].y) >= m_frameHeight) {
        // The quad's vertices are not pushed yet, so the current size is the index of its first:
        // after two plain quads, 12. A later covering quad overwrites this.
        m_firstVisible = uint32_t(m_vertices.size());
        m_frameCovered = true;
    }
    static constexpr int kOrder[6] = {0, 1, 2, 0, 2, 3};
    for (int i : kOrder) Push(p[i], uv[i], c);
}

void DrawList::AddRect(float x, float y, float w, float h, Color color) {
    const Vector2 corners[4] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    const Vector2 uvs[4] = {};
    AddQuad(nullptr, corners, uvs, color);
}

}  // namespace engine
