#pragma once
#include "platform/render/world_renderer.h"

namespace engine {

/// Draws a sprite at its object's placement, tinted by `color`. Without a sprite it draws a flat
/// rectangle of `size` world units (the fader's full-screen quad, simple shapes).
class SpriteRenderer : public WorldRenderer {
public:
    const Sprite* sprite = nullptr;
    Color color = Color::White();
    bool flipX = false;
    Vector2 size{1, 1};

    void Draw(WorldDrawContext& context) override;
};

}  // namespace engine
