#pragma once
#include <cstdint>

#include "platform/core/math.h"

namespace engine {

/// A picture uploaded to the display. `native` is the display back end's own handle (none on a
/// display that draws nothing, which keeps sizes only).
struct Texture {
    int width = 0;
    int height = 0;
    bool opaque = false;  // every pixel fully opaque, so it can be drawn without blending
    void* native = nullptr;
};

/// A rectangle of a texture with a pivot, measured in world units at `pixelsPerUnit`.
struct Sprite {
    const Texture* texture = nullptr;
    Rect source;                // in texture pixels, y down from the top
    Vector2 pivot{0.5f, 0.5f};  // 0..1 of the rectangle, y up from the bottom
    float pixelsPerUnit = 100;

    Vector2 worldSize() const { return {source.width / pixelsPerUnit, source.height / pixelsPerUnit}; }
    Vector2 pixelSize() const { return {source.width, source.height}; }
};

}  // namespace engine
