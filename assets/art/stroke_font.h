#pragma once
#include <string_view>

#include "platform/vector/path.h"

// The game's own lettering: a geometric monoline font of centre lines, drawn by stroking. Letters are
// 10 units tall (capital height), y down from the top of the capitals; round letters are circles.
namespace art {

inline constexpr float kFontCapHeight = 10.0f;

/// The centre lines of one character (A-Z, 0-9, space and + - ! ? % .) at the origin, through the path's
/// current transform; unknown characters draw nothing. Returns the advance width in font units.
float AddGlyph(engine::Path& path, char c, engine::Vector2 origin);

/// Width of a line of text in font units, `tracking` units between characters.
float TextWidth(std::string_view text, float tracking);

/// The centre lines of a line of text; origin is the top-left of the first capital.
void AddText(engine::Path& path, std::string_view text, engine::Vector2 origin, float tracking);

/// The centre lines of a line of text centred on `centre` (picture pixels), capitals `capHeight` tall.
engine::Path TextPath(std::string_view text, engine::Vector2 centre, float capHeight, float tracking);

}  // namespace art
