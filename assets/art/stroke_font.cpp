/*
 * Turns characters into centre lines by interpreting a short stroke string for each glyph. A
 * character is looked up in a constant table, its commands are read one by one and appended to the
 * caller's path, and its width moves the pen on. Measuring and drawing use the same lookup and
 * widths, so text centred by its measured width agrees with what is drawn. The reader does not
 * check the strings, so a new glyph must give each command its exact count of numbers.
 */
#include "assets/art/stroke_font.h"

#include <cctype>
#include <cstdlib>

namespace art {
namespace {

// The width is the bare advance with no side gap in it: 'I' and '!' are 0 wide, so the space
// around them comes wholly from the tracking.
struct Glyph {
    char c;
    float width;
    const char* strokes;
};

// A tiny drawing language in font units: M x y (move), L x y (line), Q cx cy x y (curve),
// A cx cy r from to (arc, degrees, y down so 90 is straight down), O cx cy r (circle),
// E cx cy rx ry (ellipse), D x y (a dot), Z (close).
constexpr Glyph kGlyphs[] = {
    {'A', 7.0f, "M0 10 L3.5 0 L7 10 M1.4 6.2 L5.6 6.2"},
    {'B', 6.5f, "M0 5 L0 0 L3.4 0 A3.4 2.5 2.5 -90 90 L0 5 L0 10 L3.9 10 A3.9 7.5 2.5 90 -90 L0 5"},
    {'C', 9.0f, "A5 5 5 -45 -315"},
    {'D', 8.0f, "M0 0 L0 10 L3 10 A3 5 5 90 -90 Z"},
    {'E', 6.0f, "M6 0 L0 0 L0 10 L6 10 M0 5 L4.6 5"},
    {'F', 6.0f, "M6 0 L0 0 L0 10 M0 5 L4.6 5"},
    {'G', 9.5f, "A5 5 5 -40 -360 L6.2 5"},
    {'H', 7.0f, "M0 0 L0 10 M7 0 L7 10 M0 5 L7 5"},
    {'I', 0.0f, "M0 0 L0 10"},
    {'J', 5.0f, "M5 0 L5 7.5 A2.5 7.5 2.5 0 180"},
    {'K', 6.5f, "M0 0 L0 10 M6.5 0 L0 6.2 M2.2 4.4 L6.5 10"},
    {'L', 5.5f, "M0 0 L0 10 L5.5 10"},
    {'M', 8.5f, "M0 10 L0 0 L4.25 6.5 L8.5 0 L8.5 10"},
    {'N', 7.0f, "M0 10 L0 0 L7 10 L7 0"},
    {'O', 10.0f, "O5 5 5"},
    {'P', 6.0f, "M0 10 L0 0 L3.2 0 A3.2 2.8 2.8 -90 90 L0 5.6"},
    {'Q', 10.0f, "O5 5 5 M6.6 6.6 L10 10"},
    {'R', 6.5f, "M0 10 L0 0 L3.2 0 A3.2 2.8 2.8 -90 90 L0 5.6 M3 5.6 L6.5 10"},
    {'S', 6.5f, "A3.25 2.6 2.6 -15 -270 A3.25 7.4 2.6 -90 165"},
    {'T', 7.0f, "M0 0 L7 0 M3.5 0 L3.5 10"},
    {'U', 7.0f, "M0 0 L0 6.5 A3.5 6.5 3.5 180 0 L7 0"},
    {'V', 7.0f, "M0 0 L3.5 10 L7 0"},
    {'W', 10.0f, "M0 0 L2.5 10 L5 3.2 L7.5 10 L10 0"},
    {'X', 7.0f, "M0 0 L7 10 M7 0 L0 10"},
    {'Y', 7.0f, "M0 0 L3.5 5 L7 0 M3.5 5 L3.5 10"},
    {'Z', 7.0f, "M0 0 L7 0 L0 10 L7 10"},
    {'0', 7.0f, "E3.5 5 3.5 5"},
    {'1', 3.5f, "M0 2 L3 0 L3 10"},
    {'2', 6.5f, "A3.25 3.1 3.1 195 390 L0 10 L6.5 10"},
    {'3', 6.5f, "A3.1 2.6 2.6 200 450 A3.1 7.4 2.6 -90 160"},
    {'4', 7.0f, "M5 10 L5 0 L0 7 L7 7"},
    {'5', 6.5f, "M6.2 0 L1 0 L0.8 4.6 A3.3 6.8 3.2 -140 150"},
    {'6', 6.5f, "O3.25 6.75 3.25 M5.4 0.4 Q0.6 1.6 0 6.75"},
    {'7', 6.5f, "M0 0 L6.5 0 L2.5 10"},
    {'8', 6.5f, "O3.25 2.6 2.6 O3.25 7.3 2.7"},
    {'9', 6.5f, "O3.25 3.25 3.25 M6.5 3.25 Q5.9 8.4 1.1 9.6"},
    {'+', 7.0f, "M3.5 1.5 L3.5 8.5 M0 5 L7 5"},
    {'-', 5.0f, "M0 5 L5 5"},
    {'!', 0.0f, "M0 0 L0 6.4 D0 10"},
    {'?', 6.0f, "A3 3 3 190 430 L3 7.2 D3 10"},
    {'%', 7.0f, "O1.5 2 1.5 O5.5 8 1.5 M6 0 L1 10"},
    {'.', 0.0f, "D0 10"},
    {' ', 4.0f, ""},
};

// The table holds capitals only, so lower case is folded and draws the same shapes. An unlisted
// character gives null, which both callers turn into a width of 0.
const Glyph* FindGlyph(char c) {
    // toupper is undefined for negative values other than EOF, which a plain char can hold, hence
    // the cast.
    char up = char(std::toupper(static_cast<unsigned char>(c)));
    for (const Glyph& g : kGlyphs)
        if (g.c == up) return &g;
    return nullptr;
}

// Walks one stroke string by moving a pointer along it. It does not own the string, which must
// outlive it.
class StrokeReader {
public:
    explicit StrokeReader(const char* s) : m_s(s) {}
    bool NextCommand(char& cmd) {
        while (*m_s == ' ') ++m_s;
        if (!*m_s) return false;
        cmd = *m_s++;
        return true;
    }
    // strtof skips leading spaces and stops after the number, leaving the position ready for the
    // next read. If no number is there, it returns 0 and the position stays put.
    float Number() {
        char* end = nullptr;
        float v = std::strtof(m_s, &end);
        m_s = end;
        return v;
    }

private:
    const char* m_s;
};

}  // namespace

float AddGlyph(engine::Path& path, char c, engine::Vector2 o) {
    const Glyph* g = FindGlyph(c);
    if (!g) return 0;
    StrokeReader r(g->strokes);
    char cmd;
    // x and y are read in separate statements because C++ does not fix the order in which
    // arguments are evaluated. The cases below store their earlier values first for the same
    // reason.
    auto point = [&] {
        float x = r.Number();
        float y = r.Number();
        return o + engine::Vector2(x, y);
    };
    while (r.NextCommand(cmd)) {
        switch (cmd) {
            case 'M':
                path.MoveTo(point());
                break;
            case 'L':
                path.LineTo(point());
                break;
            case 'Q': {
                engine::Vector2 control = point();
                path.QuadTo(control, point());
                break;
            }
            case 'A': {
                engine::Vector2 centre = point();
                float radius = r.Number(), from = r.Number(), to = r.Number();
                path.ArcTo(centre, radius, from, to);
                break;
            }
            case 'O': {
                engine::Vector2 centre = point();
                path.AddCircle(centre, r.Number());
                break;
            }
            case 'E': {
                engine::Vector2 centre = point();
                float rx = r.Number();
                path.AddEllipse(centre, rx, r.Number());
                break;
            }
            case 'D': {
                engine::Vector2 p = point();
                path.MoveTo(p).LineTo(p).EndContour();  // a stroke of no length: its round cap is the dot
                break;
            }
            case 'Z':
                path.Close();
                break;
            default:
                break;
        }
    }
    // C and G open with an arc and no move, so without this they could be joined to the letter
    // before.
    path.EndContour();
    return g->width;
}

// "NEW" with tracking 2 is 7 + 6 + 10 + 2 * 2 = 27 units; empty text is 0.
float TextWidth(std::string_view text, float tracking) {
    float w = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const Glyph* g = FindGlyph(text[i]);
        w += g ? g->width : 0;
        if (i + 1 < text.size()) w += tracking;
    }
    return w;
}

// Tracking is also added after the last character, but that x is never used. Unknown characters
// take tracking here and in TextWidth alike, so the two stay in step.
void AddText(engine::Path& path, std::string_view text, engine::Vector2 origin, float tracking) {
    float x = origin.x;
    for (char c : text) x += AddGlyph(path, c, {x, origin.y}) + tracking;
}

engine::Path TextPath(std::string_view text, engine::Vector2 centre, float capHeight, float tracking) {
    float s = capHeight / kFontCapHeight;
    float w = TextWidth(text, tracking);
    // Read from right to left: the text's middle moves to the origin, is scaled there, then goes
    // to the centre. Scaling first would make the half-width shift wrong, as it is in font units.
    engine::Path path(engine::Affine::Translate(centre) * engine::Affine::Scale(s) *
                      engine::Affine::Translate(-w * 0.5f, -kFontCapHeight * 0.5f));
    AddText(path, text, {0, 0}, tracking);
    return path;
}

}  // namespace art
