#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/blend_mode.h"
#include "platform/core/math.h"
#include "platform/render/texture.h"

namespace engine {

/// A vertex in device pixels (y down), laid out like the device's own vertex type.
struct Vertex {
    float x, y;
    uint8_t r, g, b, a;
    float u, v;
};

/// Triangles sharing one texture (or none, for flat colour) and one blend mode, drawn in order.
struct DrawBatch {
    const Texture* texture;
    uint32_t firstVertex;
    uint32_t vertexCount;
    BlendMode blend = BlendMode::Alpha;
};

/// One frame's geometry, built by the frame builder and handed to the device. Its storage is kept
/// from frame to frame, so a steady frame allocates nothing.
class DrawList {
public:
    DrawList();
    void Clear();
    /// A quad given by its corners in order (top-left, top-right, bottom-right, bottom-left on screen).
    /// A quad within a hair of an upright rectangle is drawn as one: the software device copies
    /// those as blits instead of filling two triangles.
    void AddQuad(const Texture* texture, const Vector2 corners[4], const Vector2 uvs[4], Color color);
    void AddTriangle(const Texture* texture, const Vector2 p[3], const Vector2 uv[3], Color color);
    /// A flat rectangle in device pixels, x/y its top-left corner.
    void AddRect(float x, float y, float width, float height, Color color);
    /// The blend mode of geometry added from now on; Clear goes back to Alpha.
    void SetBlendMode(BlendMode mode) { m_blend = mode; }
    /// Geometry added from now on is cut to this rectangle of device pixels (a scrolling list's
    /// viewport): axis-aligned quads exactly, other shapes only dropped when wholly outside.
    void SetClip(const Rect& deviceRect) {
        m_clip = deviceRect;
        m_clipping = true;
    }
    void ClearClip() { m_clipping = false; }
    /// The frame's size in device pixels. An opaque upright quad that covers all of it hides whatever was
    /// drawn before it (a scene change's fader at full strength): the device starts at that quad.
    void SetFrameSize(float width, float height) {
        m_frameWidth = width;
        m_frameHeight = height;
    }
    /// The first vertex of the last opaque quad covering the frame; 0 when none does.
    uint32_t firstVisibleVertex() const { return m_firstVisible; }
    /// Whether such a quad exists: then not even the background colour shows.
    bool frameCovered() const { return m_frameCovered; }
    bool clipping() const { return m_clipping; }
    const Rect& clip() const { return m_clip; }

    const std::vector<Vertex>& vertices() const { return m_vertices; }
    const std::vector<DrawBatch>& batches() const { return m_batches; }

private:
    struct Rgba {
        uint8_t r, g, b, a;
    };
    /// Makes the last batch the one for this texture and colour, and returns the colour as bytes.
    Rgba BeginPrimitive(const Texture* texture, Color color, int vertexCount);
    void Push(Vector2 p, Vector2 uv, Rgba c) {
        m_vertices.push_back({p.x, p.y, c.r, c.g, c.b, c.a, uv.x, uv.y});
    }

    void PushQuad(const Texture* texture, const Vector2 p[4], const Vector2 uv[4], Color color);
    bool OutsideClip(const Vector2* points, int count) const;

    std::vector<Vertex> m_vertices;
    std::vector<DrawBatch> m_batches;
    BlendMode m_blend = BlendMode::Alpha;
    Rect m_clip;
    bool m_clipping = false;
    float m_frameWidth = 0, m_frameHeight = 0;
    uint32_t m_firstVisible = 0;
    bool m_frameCovered = false;
};

}  // namespace engine
