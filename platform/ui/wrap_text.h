#pragma once
#include <string>
#include <string_view>

namespace engine {

class FontLibrary;

/// Breaks UTF-8 text into lines ("\n") no wider than `maxWidth` pixels at the given size: between
/// words (Korean included), or between any two Chinese or Japanese characters, which are written
/// without spaces; never before a closing mark. A word wider than a line keeps a line of its own. Line
/// breaks already in the text stay, each paragraph wrapped alone.
std::string WrapText(FontLibrary& fonts, std::string_view text, int pixelSize, bool bold, float maxWidth);

}  // namespace engine
