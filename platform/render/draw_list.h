#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/texture.h"

namespace engine {

/// A vertex in device pixels (y down), laid out like the device's own vertex type.
struct Vertex {
    float x, y;
    uint8_t r, g, b, a;
    float u, v;
};

/// Triangles sharing one texture (or none, for flat colour), drawn in order.
struct DrawBatch {
    const Texture* texture;
    uint32_t firstVertex;
    uint32_t vertexCount;
};

/// One frame's geometry, built by the frame builder and handed to the device. Its storage is kept
/// from frame to frame, so a steady frame allocates nothing.
class DrawList {
public:
    DrawList();
    void Clear();
    /// A quad given by its corners in order (top-left, top-right, bottom-right, bottom-left on screen).
    void AddQuad(const Texture* texture, const Vector2 corners[4], const Vector2 uvs[4], Color color);
    void AddTriangle(const Texture* texture, const Vector2 p[3], const Vector2 uv[3], Color color);
    /// A flat rectangle in device pixels, x/y its top-left corner.
    void AddRect(float x, float y, float width, float height, Color color);

    const std::vector<Vertex>& vertices() const { return m_vertices; }
    const std::vector<DrawBatch>& batches() const { return m_batches; }

private:
    void Push(const Texture* texture, Vector2 p, Vector2 uv, Color c);
    std::vector<Vertex> m_vertices;
    std::vector<DrawBatch> m_batches;
};

}  // namespace engine
