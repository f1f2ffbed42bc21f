/*
 * Cuts text into pieces at the permitted break points, then packs them greedily into lines,
 * measuring each candidate line as a whole.
 */
#include "platform/ui/wrap_text.h"

#include <algorithm>
#include <vector>

#include "platform/core/utf8.h"
#include "platform/render/font_library.h"

namespace engine {

namespace {

struct Char {
    // A byte offset, not a character index, because pieces are cut from the UTF-8 bytes.
    size_t at;
    char32_t code;
};

std::vector<Char> Decode(std::string_view text) {
    std::vector<Char> chars;
    for (size_t i = 0; i < text.size();) {
        // Saved first, as NextCodepoint moves i past the character.
        size_t at = i;
        chars.push_back({at, NextCodepoint(text, i)});
    }
    return chars;
}

// Everything from U+2E80 on is written without spaces; these marks of it must not begin a line.
bool IsCjk(char32_t c) {
    return c >= 0x2E80;
}
bool IsClosingMark(char32_t c) {
    return c == 0x3001 || c == 0x3002 || c == 0x300D || c == 0x300F || c == 0xFF01 || c == 0xFF09 ||
           c == 0xFF0C || c == 0xFF1F;
}

bool MayBreakBefore(char32_t previous, char32_t c) {
    if (IsClosingMark(c)) return false;
    // Only the first space of a run allows a break, so spaces lead the following piece: "ab  cd"
    // splits into "ab" and "  cd".
    if (c == ' ') return previous != ' ';
    return IsCjk(c) || IsCjk(previous);
}

}  // namespace

std::string WrapText(FontLibrary& fonts, std::string_view text, int pixelSize, bool bold, float maxWidth) {
    const std::vector<Char> chars = Decode(text);
    std::vector<std::string_view> pieces;
    size_t start = 0;
    for (size_t i = 1; i < chars.size(); ++i)
        if (MayBreakBefore(chars[i - 1].code, chars[i].code)) {
            pieces.push_back(text.substr(start, chars[i].at - start));
            start = chars[i].at;
        }
    if (start < text.size()) pieces.push_back(text.substr(start));

    std::string wrapped, line;
    for (std::string_view piece : pieces) {
        std::string candidate = line + std::string(piece);
        // An empty line accepts any piece, however wide, so an overlong word cannot stall the loop
        // or leave a blank line before it.
        if (line.empty() || fonts.MeasureText(candidate, pixelSize, bold).x <= maxWidth) {
            line = std::move(candidate);
            continue;
        }
        wrapped += line + "\n";
        // Drops the spaces at the break. For a piece of nothing but spaces the search gives npos,
        // and min turns that into an empty line.
        line = std::string(piece.substr(std::min(piece.find_first_not_of(' '), piece.size())));
    }
    return wrapped + line;
}

}  // namespace engine
