/*
 * Turns rectangles and triangles in an element's own space into primitives of the draw list. Each
 * corner goes through the element's matrix to canvas pixels and then through ToDevice, which flips
 * y. Its uv is mapped separately, from the sprite's rectangle to the whole texture.
 */
#include "platform/ui/graphic.h"

#include "platform/render/texture.h"

namespace engine {

Vector2 UIDrawContext::SpriteUv(const Sprite* sprite, Vector2 uv) const {
    if (!sprite || !sprite->texture || sprite->texture->width <= 0) return {};
    // With a source at y 10 and height 20 in a texture 100 high, uv.y 1 gives 0.1 and uv.y 0 gives
    // 0.3.
    const Texture& t = *sprite->texture;
    // Sprite rectangles are measured from the top of the texture; uv's y runs up.
    return {(sprite->source.x + uv.x * sprite->source.width) / t.width,
            (sprite->source.y + (1 - uv.y) * sprite->source.height) / t.height};
}

void UIDrawContext::DrawRect(const Sprite* sprite, const Affine& m, const Rect& r, Color color,
                             const Rect& uvRect) {
    // Corners run top left, top right, bottom right, bottom left with y up; uvLocal must keep the
    // same order or the picture is twisted.
    const Vector2 local[4] = {
        {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}, {r.x, r.y}};
    const Vector2 uvLocal[4] = {{uvRect.x, uvRect.y + uvRect.height},
                                {uvRect.x + uvRect.width, uvRect.y + uvRect.height},
                                {uvRect.x + uvRect.width, uvRect.y},
                                {uvRect.x, uvRect.y}};
    Vector2 corners[4], uvs[4];
    for (int i = 0; i < 4; ++i) {
        corners[i] = ToDevice(m.Apply(local[i]));
        uvs[i] = SpriteUv(sprite, uvLocal[i]);
    }
    m_list.AddQuad(sprite ? sprite->texture : nullptr, corners, uvs, color);
}

void UIDrawContext::DrawTriangle(const Sprite* sprite, const Affine& m, const Vector2 p[3],
                                 const Vector2 uv[3], Color color) {
    Vector2 corners[3], uvs[3];
    for (int i = 0; i < 3; ++i) {
        corners[i] = ToDevice(m.Apply(p[i]));
        uvs[i] = SpriteUv(sprite, uv[i]);
    }
    m_list.AddTriangle(sprite ? sprite->texture : nullptr, corners, uvs, color);
}

}  // namespace engine
