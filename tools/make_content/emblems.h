#pragma once
#include "platform/core/affine.h"
#include "platform/vector/painter.h"

// The emblems of the promoted games, each in a 200 x 200 box centred on the origin (y down), drawn
// through `place`.
namespace make_content {

/// Pello on his carpet.
void DrawPelloEmblem(engine::Painter& p, const engine::Affine& place);
/// A rowing boat on the night sea, its line hooked on a falling star under the moon.
void DrawStarFisherEmblem(engine::Painter& p, const engine::Affine& place);
/// A golden lamp with a swirl of genie smoke rising from its spout.
void DrawGenieRushEmblem(engine::Painter& p, const engine::Affine& place);
/// Three glowing paper lanterns drifting up.
void DrawLanternDriftEmblem(engine::Painter& p, const engine::Affine& place);
/// A grid of glossy pebbles, the middle one popping.
void DrawPebblePopEmblem(engine::Painter& p, const engine::Affine& place);
/// A little planet with donuts flying round it.
void DrawOrbitBakeryEmblem(engine::Painter& p, const engine::Affine& place);

}  // namespace make_content
