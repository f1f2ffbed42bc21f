#pragma once
#include <string>
#include <string_view>

namespace engine {

class FontLibrary;

/// Breaks UTF-8 text into lines ("\n") no wider than `maxWidth` pixels at the given size: between
/// words, or between any two CJK characters, which are written without spaces. A word wider than a
/// line keeps a line of its own.
std::string WrapText(FontLibrary& fonts, std::string_view text, int pixelSize, bool bold, float maxWidth);

}  // namespace engine
