#pragma once
#include "platform/core/math.h"
#include "platform/render/draw_list.h"
#include "platform/scene/component.h"

namespace engine {

/// The camera's view of the world, mapping world units to device pixels (y down).
struct WorldView {
    Vector2 center;
    float pixelsPerUnit = 100;
    float screenWidth = 640, screenHeight = 1136;
    Vector2 ToScreen(Vector2 w) const {
        return {(w.x - center.x) * pixelsPerUnit + screenWidth * 0.5f,
                screenHeight * 0.5f - (w.y - center.y) * pixelsPerUnit};
    }
};

/// What a world renderer draws with.
class WorldDrawContext {
public:
    WorldDrawContext(DrawList& list, const WorldView& view) : m_list(list), m_view(view) {}
    const WorldView& view() const { return m_view; }
    DrawList& list() { return m_list; }
    /// A sprite placed by a world position, rotation (degrees) and scale; a null sprite draws a flat
    /// rectangle of `size` world units centred on its pivot (0.5, 0.5).
    void DrawSprite(const Sprite* sprite, Vector2 position, float degrees, Vector2 scale, Color color,
                    bool flipX = false, Vector2 size = {1, 1});

private:
    DrawList& m_list;
    const WorldView& m_view;
};

/// A component that draws into the world. Lower sortingOrder draws first.
class WorldRenderer : public Component {
public:
    int sortingOrder = 0;
    /// Left out of the picture while it goes on running: a hidden particle system still emits, so what
    /// it takes from the shared random generator, and with it a seeded run, stays the same.
    bool hidden = false;
    /// Called once a frame for an active, enabled renderer while a camera exists.
    virtual void Draw(WorldDrawContext& context) = 0;
};

}  // namespace engine
