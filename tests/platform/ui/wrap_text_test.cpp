/*
 * Checks line wrapping against widths measured by the same font library that the wrapper is given,
 * so no glyph width is written down here. Lines cuts the result at its breaks, and the tests join
 * the pieces again to show that nothing was lost: with spaces for Latin text, with nothing in
 * between for Japanese.
 */
#include "platform/ui/wrap_text.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/render/font_library.h"

namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::stringstream in(text);
    // An empty text gives no lines at all, and a trailing newline adds no empty last one.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

struct WrapTextTest : ::testing::Test {
    engine::FontLibrary fonts;
    // 26 and true must match the arguments in Wrap, or the widths would not be those it wrapped
    // by.
    float Width(const std::string& line) { return fonts.MeasureText(line, 26, true).x; }
    std::string Wrap(const std::string& text, float width) {
        return engine::WrapText(fonts, text, 26, true, width);
    }
};

}  // namespace

TEST_F(WrapTextTest, TextThatFitsStaysOnOneLine) {
    EXPECT_EQ(Wrap("I scored 5 points!", 1000), "I scored 5 points!");
    EXPECT_EQ(Wrap("", 100), "");
}

TEST_F(WrapTextTest, LatinTextBreaksBetweenWordsWithinTheWidth) {
    const std::string text = "I scored 27 points in Pello! Can you beat me? http://pello.example/download";
    const std::vector<std::string> lines = Lines(Wrap(text, 300));
    ASSERT_GE(lines.size(), 3u);
    std::string joined;
    for (const std::string& line : lines) {
        EXPECT_NE(line.front(), ' ');
        // A line without a space is a single word, which may be wider than 300, so only lines of
        // several words are measured.
        if (line.find(' ') != std::string::npos) {
            EXPECT_LE(Width(line), 300) << line;
        }
        joined += (joined.empty() ? "" : " ") + line;
    }
    EXPECT_EQ(joined, text) << "only spaces became line breaks";
    EXPECT_EQ(lines.back(), "http://pello.example/download")
        << "a word wider than a line keeps one of its own";
}

TEST_F(WrapTextTest, CjkTextBreaksBetweenCharactersButNeverBeforeAClosingMark) {
    const std::string text = "Pelloで27点を記録しました！この記録を超えられるかな？";
    for (float width : {120.0f, 160.0f, 200.0f, 260.0f}) {
        const std::vector<std::string> lines = Lines(Wrap(text, width));
        std::string joined;
        for (const std::string& line : lines) {
            EXPECT_LE(Width(line), width) << line;
            // With position 0 rfind can match only at the start, so a result of 0 means that the
            // line begins with the mark.
            EXPECT_NE(line.rfind("！", 0), 0u) << line;
            EXPECT_NE(line.rfind("？", 0), 0u) << line;
            joined += line;
        }
        EXPECT_EQ(joined, text);
        EXPECT_GE(lines.size(), 2u);
    }
}

// Trusting the lead byte's length would swallow the space and the w after it. A width of 10 forces
// a break at each space, so a lost one shows as a missing line.
TEST_F(WrapTextTest, ABrokenByteSwallowsNoneOfTheWordsAfterIt) {
    // A lone lead byte of a three-byte sequence, as a cut-off message would end or begin.
    EXPECT_EQ(Lines(Wrap("\xE3 word another", 10)), (std::vector<std::string>{"\xE3", "word", "another"}));
}
