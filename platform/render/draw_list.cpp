#include "platform/render/draw_list.h"

namespace engine {

DrawList::DrawList() {
    m_vertices.reserve(64 * 1024);
    m_batches.reserve(4 * 1024);
}

void DrawList::Clear() {
    m_vertices.clear();
    m_batches.clear();
    m_blend = BlendMode::Alpha;
}

void DrawList::Push(const Texture* texture, Vector2 p, Vector2 uv, Color c) {
    if (m_batches.empty() || m_batches.back().texture != texture || m_batches.back().blend != m_blend)
        m_batches.push_back({texture, uint32_t(m_vertices.size()), 0, m_blend});
    m_vertices.push_back({p.x, p.y, math::UnitToByte(c.r), math::UnitToByte(c.g), math::UnitToByte(c.b),
                          math::UnitToByte(c.a), uv.x, uv.y});
    ++m_batches.back().vertexCount;
}

void DrawList::AddTriangle(const Texture* texture, const Vector2 p[3], const Vector2 uv[3], Color color) {
    if (color.a <= 0) return;
    for (int i = 0; i < 3; ++i) Push(texture, p[i], uv[i], color);
}

void DrawList::AddQuad(const Texture* texture, const Vector2 c[4], const Vector2 uv[4], Color color) {
    if (color.a <= 0) return;
    static constexpr int kOrder[6] = {0, 1, 2, 0, 2, 3};
    for (int i : kOrder) Push(texture, c[i], uv[i], color);
}

void DrawList::AddRect(float x, float y, float w, float h, Color color) {
    const Vector2 corners[4] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    const Vector2 uvs[4] = {};
    AddQuad(nullptr, corners, uvs, color);
}

}  // namespace engine
