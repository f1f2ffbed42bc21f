/*
 * Passes the object's world placement and its own look to WorldDrawContext::DrawSprite, which
 * builds the quad.
 */
#include "platform/render/sprite_renderer.h"

#include "platform/scene/game_object.h"

namespace engine {

void SpriteRenderer::Draw(WorldDrawContext& context) {
    const Transform& t = transform();
    context.DrawSprite(sprite, t.position().xy(), t.rotation(), t.lossyScale(), color, flipX, size);
}

}  // namespace engine
