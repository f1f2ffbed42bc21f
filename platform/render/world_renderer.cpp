/*
 * Turns a placed sprite into one quad: a rectangle laid out around the pivot goes through the
 * object's transform, then the view, and lands in the draw list in device pixels.
 */
#include "platform/render/world_renderer.h"

#include "platform/core/affine.h"

namespace engine {

void WorldDrawContext::DrawSprite(const Sprite* sprite, Vector2 position, float degrees, Vector2 scale,
                                  Color color, bool flipX, Vector2 size) {
    Vector2 worldSize = sprite ? sprite->worldSize() : size;
    Vector2 pivot = sprite ? sprite->pivot : Vector2{0.5f, 0.5f};
    // A 2 by 1 unit sprite with pivot (0.5, 0) spans x -1..1 and y 0..1, so its position marks the
    // bottom centre.
    float x0 = -pivot.x * worldSize.x, y0 = -pivot.y * worldSize.y;
    float x1 = x0 + worldSize.x, y1 = y0 + worldSize.y;
    Affine m = Affine::TRS(position, degrees, scale);
    const Vector2 local[4] = {{x0, y1}, {x1, y1}, {x1, y0}, {x0, y0}};
    Vector2 corners[4];
    for (int i = 0; i < 4; ++i) corners[i] = m_view.ToScreen(m.Apply(local[i]));
    Vector2 uvs[4];
    const Texture* texture = sprite ? sprite->texture : nullptr;
    if (texture && texture->width > 0 && texture->height > 0) {
        float u0 = sprite->source.x / texture->width, v0 = sprite->source.y / texture->height;
        float u1 = (sprite->source.x + sprite->source.width) / texture->width;
        float v1 = (sprite->source.y + sprite->source.height) / texture->height;
        // Swapping only the texture coordinates mirrors the picture inside an unchanged rectangle,
        // even with an off-centre pivot.
        if (flipX) std::swap(u0, u1);
        uvs[0] = {u0, v0};
        uvs[1] = {u1, v0};
        uvs[2] = {u1, v1};
        uvs[3] = {u0, v1};
    }
    m_list.AddQuad(texture, corners, uvs, color);
}

}  // namespace engine
