#include "platform/ui/wrap_text.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/render/font_library.h"

namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::stringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

struct WrapTextTest : ::testing::Test {
    engine::FontLibrary fonts;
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
            EXPECT_NE(line.rfind("！", 0), 0u) << line;
            EXPECT_NE(line.rfind("？", 0), 0u) << line;
            joined += line;
        }
        EXPECT_EQ(joined, text);
        EXPECT_GE(lines.size(), 2u);
    }
}

TEST_F(WrapTextTest, ABrokenByteSwallowsNoneOfTheWordsAfterIt) {
    // A lone lead byte of a three-byte sequence, as a cut-off message would end or begin.
    EXPECT_EQ(Lines(Wrap("\xE3 word another", 10)), (std::vector<std::string>{"\xE3", "word", "another"}));
}

TEST_F(WrapTextTest, LineBreaksInTheTextStayAndEachParagraphWrapsAlone) {
    const std::string first = "メッセージをクリップボードにコピーしました。";
    const std::string second = "Saved the picture to /a/folder/pello-27.png";
    const std::vector<std::string> lines = Lines(Wrap(first + "\n" + second, 260));
    size_t i = 0;
    std::string joinedFirst, joinedSecond;
    while (i < lines.size() && joinedFirst.size() < first.size()) joinedFirst += lines[i++];
    for (; i < lines.size(); ++i) joinedSecond += (joinedSecond.empty() ? "" : " ") + lines[i];
    EXPECT_EQ(joinedFirst, first) << "the first paragraph ends a line of its own";
    EXPECT_EQ(joinedSecond, second);
    EXPECT_GE(lines.size(), 4u) << "both paragraphs were wrapped";
    EXPECT_EQ(Lines(Wrap("a\n\nb", 100)), (std::vector<std::string>{"a", "", "b"}))
        << "an empty line is kept";
}

TEST_F(WrapTextTest, NoLineBeginsWithAClosingMark) {
    // Chinese written with plain stops and marks, as texts typed on a Latin keyboard are.
    const std::string text = "目前无法保存游戏进度.请确认磁盘是否还有可用空间!确认了吗?好,再试一次:成功率100%";
    for (float width = 100; width <= 600; width += 7) {
        for (const std::string& line : Lines(Wrap(text, width))) {
            ASSERT_FALSE(line.empty());
            EXPECT_EQ(std::string(".,!?:;)%").find(line.front()), std::string::npos) << width << ": " << line;
        }
    }
}

TEST_F(WrapTextTest, KoreanBreaksBetweenWordsOnly) {
    const std::string text = "지금은 진행 상황을 저장할 수 없습니다. 디스크 여유 공간을 확인해 주세요.";
    for (float width : {150.0f, 220.0f, 300.0f}) {
        std::string joined;
        for (const std::string& line : Lines(Wrap(text, width))) {
            EXPECT_LE(Width(line), width) << line;
            joined += (joined.empty() ? "" : " ") + line;
        }
        EXPECT_EQ(joined, text) << "only spaces became line breaks at " << width;
    }
}
