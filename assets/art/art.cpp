/*
 * Finds a picture's sprite in the current engine's assets by its catalogue name.
 */
#include "assets/art/art.h"

#include "platform/render/assets.h"
#include "platform/runtime/engine.h"

const engine::Sprite* Art(ArtId id) {
    return engine::Engine::Current().assets().sprite(ArtInfo(id).name);
}
