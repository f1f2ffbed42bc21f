#include "platform/render/draw_list.h"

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
    m_vertices.reserve(64 * 1024);
    m_batches.reserve(4 * 1024);
}

void DrawList::Clear() {
    m_vertices.clear();
    m_batches.clear();
    m_blend = BlendMode::Alpha;
}

DrawList::Rgba DrawList::BeginPrimitive(const Texture* texture, Color color, int vertexCount) {
    const Rgba c{math::UnitToByte(color.r), math::UnitToByte(color.g), math::UnitToByte(color.b),
                 math::UnitToByte(color.a)};
    const bool opaque = c.a == 255 && (!texture || texture->opaque);
    const BlendMode blend = m_blend == BlendMode::Alpha && opaque ? BlendMode::Opaque : m_blend;
    if (m_batches.empty() || m_batches.back().texture != texture || m_batches.back().blend != blend)
        m_batches.push_back({texture, uint32_t(m_vertices.size()), 0, blend});
    m_batches.back().vertexCount += uint32_t(vertexCount);
    return c;
}

void DrawList::AddTriangle(const Texture* texture, const Vector2 p[3], const Vector2 uv[3], Color color) {
    if (color.a <= 0) return;
    const Rgba c = BeginPrimitive(texture, color, 3);
    for (int i = 0; i < 3; ++i) Push(p[i], uv[i], c);
}

void DrawList::AddQuad(const Texture* texture, const Vector2 corners[4], const Vector2 uvs[4], Color color) {
    if (color.a <= 0) return;
    Vector2 p[4] = {corners[0], corners[1], corners[2], corners[3]};
    if (Close(p[0].y, p[1].y) && Close(p[3].y, p[2].y) && Close(p[0].x, p[3].x) && Close(p[1].x, p[2].x)) {
        p[1].y = p[0].y;
        p[2] = {p[1].x, p[3].y};
        p[3].x = p[0].x;
    }
    const Rgba c = BeginPrimitive(texture, color, 6);
    static constexpr int kOrder[6] = {0, 1, 2, 0, 2, 3};
    for (int i : kOrder) Push(p[i], uvs[i], c);
}

void DrawList::AddRect(float x, float y, float w, float h, Color color) {
    const Vector2 corners[4] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    const Vector2 uvs[4] = {};
    AddQuad(nullptr, corners, uvs, color);
}

}  // namespace engine
