#pragma once
#include <cstdint>

#include "platform/vector/painter.h"

// Shared strokes of the game's look: an outlined cartoon shape, soft shadows and glows, shading inside a
// shape. Every picture is drawn in picture pixels, x right and y down.
namespace art {

using engine::Affine;
using engine::BlendMode;
using engine::Color;
using engine::ColorStop;
using engine::Image;
using engine::Mask;
using engine::Paint;
using engine::Painter;
using engine::Path;
using engine::Vector2;

/// A colour from 0xRRGGBB and an alpha in 0..1.
constexpr Color Hex(uint32_t rgb, float alpha = 1.0f) {
    return {float((rgb >> 16) & 0xFF) / 255.0f, float((rgb >> 8) & 0xFF) / 255.0f, float(rgb & 0xFF) / 255.0f,
            alpha};
}
using engine::WithAlpha;

/// The deep ink of every outline, so all pictures sit together.
inline constexpr Color kInk = Hex(0x24143F);

/// Strokes the path's outline with `outlineWidth` of ink outside the shape, then fills it.
void FillOutlined(Painter& p, const Path& shape, const Paint& fill, float outlineWidth, Color outline = kInk);

/// One cartoon piece: ink outline, base fill, then a crisp shadow along the side away from the light
/// (lower right), `shadowShift` pixels deep. No shadow when its alpha is 0.
void Piece(Painter& p, const Path& shape, const Paint& fill, float outlineWidth, Color shadow = {0, 0, 0, 0},
           float shadowShift = 0, Color outline = kInk);

/// Paints `paint` over `area` but only inside `shape`.
void PaintWithin(Painter& p, const Path& shape, const Path& area, const Paint& paint);

/// A soft blurred copy of the shape, moved by `offset`, under whatever is drawn next.
void SoftShadow(Painter& p, const Path& shape, Vector2 offset, float blur, Color colour);

/// A soft glow around the shape (the shape grown by `spread`, then blurred).
void Glow(Painter& p, const Path& shape, float spread, float blur, Color colour);

/// Paints `paint` over the shape but only where the target already has alpha: shading and highlights
/// that never spill over an outline.
void ShadeInside(Painter& p, const Path& shape, const Paint& paint);

/// A crisp white gleam: a short thick curve along the top-left of a shape.
void Gleam(Painter& p, Vector2 from, Vector2 control, Vector2 to, float width, float alpha = 0.75f);

/// A four-pointed twinkle (thin rays and a bright core).
Path TwinklePath(Vector2 centre, float radius, float waist = 0.18f);

/// Two circles' difference as one path: a crescent with its horns pointing away from `offset`.
Path CrescentPath(Vector2 centre, float radius, Vector2 offset, float cutRadius);

}  // namespace art
