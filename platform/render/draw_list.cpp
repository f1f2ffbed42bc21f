#include "platform/render/draw_list.h"

#include <algorithm>

namespace engine {

namespace {
uint8_t ToByte(float v) {
    return uint8_t(math::Clamp01(v) * 255.0f + 0.5f);
}
}  // namespace

DrawList::DrawList() {
    m_vertices.reserve(64 * 1024);
    m_batches.reserve(4 * 1024);
}

void DrawList::Clear() {
    m_vertices.clear();
    m_batches.clear();
    m_blend = BlendMode::Alpha;
    m_clipping = false;
}

void DrawList::Push(const Texture* texture, Vector2 p, Vector2 uv, Color c) {
    if (m_batches.empty() || m_batches.back().texture != texture || m_batches.back().blend != m_blend)
        m_batches.push_back({texture, uint32_t(m_vertices.size()), 0, m_blend});
    m_vertices.push_back({p.x, p.y, ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a), uv.x, uv.y});
    ++m_batches.back().vertexCount;
}

bool DrawList::OutsideClip(const Vector2* points, int count) const {
    float minX = points[0].x, maxX = points[0].x, minY = points[0].y, maxY = points[0].y;
    for (int i = 1; i < count; ++i) {
        minX = std::min(minX, points[i].x);
        maxX = std::max(maxX, points[i].x);
        minY = std::min(minY, points[i].y);
        maxY = std::max(maxY, points[i].y);
    }
    return maxX <= m_clip.x || minX >= m_clip.x + m_clip.width || maxY <= m_clip.y ||
           minY >= m_clip.y + m_clip.height;
}

void DrawList::AddTriangle(const Texture* texture, const Vector2 p[3], const Vector2 uv[3], Color color) {
    if (color.a <= 0 || (m_clipping && OutsideClip(p, 3))) return;
    for (int i = 0; i < 3; ++i) Push(texture, p[i], uv[i], color);
}

void DrawList::PushQuad(const Texture* texture, const Vector2 c[4], const Vector2 uv[4], Color color) {
    static constexpr int kOrder[6] = {0, 1, 2, 0, 2, 3};
    for (int i : kOrder) Push(texture, c[i], uv[i], color);
}

void DrawList::AddQuad(const Texture* texture, const Vector2 c[4], const Vector2 uv[4], Color color) {
    if (color.a <= 0) return;
    if (!m_clipping) return PushQuad(texture, c, uv, color);
    if (OutsideClip(c, 4)) return;
    const bool axisAligned = c[0].y == c[1].y && c[2].y == c[3].y && c[0].x == c[3].x && c[1].x == c[2].x;
    if (!axisAligned || c[0].x == c[1].x || c[0].y == c[3].y) return PushQuad(texture, c, uv, color);
    // Cut the quad's parameter range (s across, t down) to the clip, and the texture coordinates with it.
    auto range = [](float from, float to, float lo, float hi, float& t0, float& t1) {
        float a = (lo - from) / (to - from), b = (hi - from) / (to - from);
        if (a > b) std::swap(a, b);
        t0 = std::max(0.0f, a);
        t1 = std::min(1.0f, b);
    };
    float s0, s1, t0, t1;
    range(c[0].x, c[1].x, m_clip.x, m_clip.x + m_clip.width, s0, s1);
    range(c[0].y, c[3].y, m_clip.y, m_clip.y + m_clip.height, t0, t1);
    if (s0 >= s1 || t0 >= t1) return;
    auto at = [&](const Vector2 q[4], float s, float t) {
        return Vector2{q[0].x + (q[1].x - q[0].x) * s + (q[3].x - q[0].x) * t,
                       q[0].y + (q[1].y - q[0].y) * s + (q[3].y - q[0].y) * t};
    };
    const Vector2 cut[4] = {at(c, s0, t0), at(c, s1, t0), at(c, s1, t1), at(c, s0, t1)};
    const Vector2 cutUv[4] = {at(uv, s0, t0), at(uv, s1, t0), at(uv, s1, t1), at(uv, s0, t1)};
    PushQuad(texture, cut, cutUv, color);
}

void DrawList::AddRect(float x, float y, float w, float h, Color color) {
    const Vector2 corners[4] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    const Vector2 uvs[4] = {};
    AddQuad(nullptr, corners, uvs, color);
}

}  // namespace engine
