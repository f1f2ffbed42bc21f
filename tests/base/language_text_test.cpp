/*
 * Checks how a system locale or a chosen language becomes a column number, and how that column
 * picks a text from a JSON table. A test puts its own table into a Resources object, builds a
 * LanguageText from it, then changes the language and reads again, so one object has to follow
 * changes made after it was built. Column 0 is the default, 1 Korean, 2 Japanese, 3 Traditional
 * and 4 Simplified Chinese. The locale override is shared by the whole process and is cleared
 * after each fixture test.
 */
#include "base/language_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/core/resources.h"
#include "platform/device/system_language.h"

using CustomEnum::LanguageTextType;

namespace {

// Kept by hand: a new text type is not covered by the broken-table test until it is added here.
constexpr LanguageTextType kAllTypes[] = {
    LanguageTextType::COMM_MOREGAMES, LanguageTextType::COMM_ERR,  LanguageTextType::COMM_ERR_ADS,
    LanguageTextType::SHARE_RESULT,   LanguageTextType::EXIT_GAME, LanguageTextType::LEADERBOARD_UNAVAILABLE};

/// Every text names its member and column, so a wrong pick shows which one was taken.
constexpr const char* kTable = R"({
  "comm_moregames": ["more0", "more1", "more2", "more3", "more4"],
  "comm_err": ["err0", "err1", "err2", "err3", "err4"],
  "comm_err_ads": ["ads0", "ads1", "ads2", "ads3", "ads4"],
  "share_result": ["share0 {N} {URL}", "share1", "share2", "share3", "share4"],
  "exit_game": ["exit0", "exit1", "exit2", "exit3", "exit4"],
  "leaderboard_unavailable": ["board0", "board1", "board2", "board3", "board4"]
})";

engine::Resources WithLanguageText(std::string_view json) {
    // The table goes in under the path LanguageText reads; under another path it would count as
    // missing.
    engine::Resources resources;
    resources.Add("JsonData/LanguageText", json);
    return resources;
}

class LanguageTextTest : public ::testing::Test {
protected:
    // The override outlives the test that set it, so without this a later test in the same process
    // would run in the last language used.
    void TearDown() override { engine::SetLocaleOverride(std::nullopt); }
};

}  // namespace

TEST_F(LanguageTextTest, SystemLanguagePicksTheColumn) {
    const LanguageText text(WithLanguageText(kTable));
    // For Chinese the script decides before the region: "zh-Hant-CN" is 3 although "zh-CN" is 4.
    // With no script and no known region, as in "zh" or "zh-US", the default column is used. Both
    // "-" and "_" separate the parts, and an encoding such as ".UTF-8" is ignored.
    struct Case {
        const char* tag;
        int language;
    } cases[] = {
        {"ko", 1},      {"ko_KR.UTF-8", 1}, {"ja-JP", 2}, {"zh-TW", 3}, {"zh_HK", 3},   {"zh-MO", 3},
        {"zh-Hant", 3}, {"zh-Hant-CN", 3},  {"zh-CN", 4}, {"zh_SG", 4}, {"zh-Hans", 4}, {"zh-Hans-HK", 4},
        {"zh", 0},      {"zh-US", 0},       {"fr", 0},    {"en-US", 0}, {"", 0},        {"C", 0},
    };
    for (const Case& c : cases) {
        engine::SetLocaleOverride(c.tag);
        EXPECT_EQ(text.GetLanguage(), c.language) << c.tag;
        EXPECT_EQ(text.GetText(LanguageTextType::EXIT_GAME), "exit" + std::to_string(c.language)) << c.tag;
    }
}

TEST_F(LanguageTextTest, MembersFollowTheirTextType) {
    const LanguageText text(WithLanguageText(kTable));
    // Japanese is column 2, so the expected texts differ in their member name alone.
    engine::SetLocaleOverride("ja");
    EXPECT_EQ(text.GetText(LanguageTextType::COMM_MOREGAMES), "more2");
    EXPECT_EQ(text.GetText(LanguageTextType::COMM_ERR), "err2");
    EXPECT_EQ(text.GetText(LanguageTextType::COMM_ERR_ADS), "ads2");
    EXPECT_EQ(text.GetText(LanguageTextType::SHARE_RESULT), "share2");
    EXPECT_EQ(text.GetText(LanguageTextType::EXIT_GAME), "exit2");
    EXPECT_EQ(text.GetText(LanguageTextType::LEADERBOARD_UNAVAILABLE), "board2");
    engine::SetLocaleOverride("en");
    EXPECT_EQ(text.GetText(LanguageTextType::SHARE_RESULT), "share0 {N} {URL}");  // placeholders kept
    // Numbers just outside the enum, above and below, give an empty text instead of an index
    // outside the table.
    EXPECT_EQ(text.GetText(static_cast<LanguageTextType>(6)), "");
    EXPECT_EQ(text.GetText(static_cast<LanguageTextType>(-1)), "");
}

TEST_F(LanguageTextTest, MissingOrBrokenResourceGivesEmptyTexts) {
    // Syntax errors come first, then valid JSON of the wrong shape. In the sixth entry Korean
    // would meet the number 2, and the default column's "a" is not used in its place. In the last
    // one, text after the closing brace rejects a table that is otherwise good.
    const char* broken[] = {
        "",
        "{",
        "[]",
        "\"text\"",
        R"({"comm_err": "not an array"})",
        R"({"comm_err": ["a", 2, "c", "d", "e"]})",
        R"({"comm_err": ["a", "b", "c", "d", "e"]} trailing)",
    };
    engine::SetLocaleOverride("ko");
    std::vector<engine::Resources> sources;
    // Takes index 0, so the number in a failure message is one higher than the position in broken.
    sources.emplace_back();  // no resource at all
    for (const char* json : broken) sources.push_back(WithLanguageText(json));
    for (size_t i = 0; i < sources.size(); ++i) {
        const LanguageText text(sources[i]);
        for (LanguageTextType type : kAllTypes) EXPECT_EQ(text.GetText(type), "") << i;
        // The language comes from the locale and does not depend on a readable table.
        EXPECT_EQ(text.GetLanguage(), 1);
    }
}

TEST_F(LanguageTextTest, ShortOrMissingMembersFallBackToTheDefaultColumn) {
    // The gaps differ: a member with two columns, an empty one, two absent ones, one with a column
    // too many, and an unknown name. The number under "unknown" does not spoil the other members.
    const LanguageText text(WithLanguageText(R"({
      "comm_moregames": ["more0", "more1"],
      "comm_err": [],
      "share_result": ["share0", "share1", "share2", "share3", "share4", "extra"],
      "unknown": [1]
    })"));
    // Japanese asks "comm_moregames" for column 2, but it ends at column 1, so column 0 gives
    // "more0". With no column 0 either, the text is empty.
    struct Case {
        const char* tag;
        LanguageTextType type;
        const char* expected;
    } cases[] = {
        {"ko", LanguageTextType::COMM_MOREGAMES, "more1"},
        {"ja", LanguageTextType::COMM_MOREGAMES, "more0"},
        {"zh-CN", LanguageTextType::COMM_MOREGAMES, "more0"},
        {"ko", LanguageTextType::COMM_ERR, ""},
        {"ko", LanguageTextType::COMM_ERR_ADS, ""},
        {"ko", LanguageTextType::EXIT_GAME, ""},
        {"zh-CN", LanguageTextType::SHARE_RESULT, "share4"},
    };
    for (const Case& c : cases) {
        engine::SetLocaleOverride(c.tag);
        EXPECT_EQ(text.GetText(c.type), c.expected) << c.tag << " " << int(c.type);
    }
}

TEST(CjkRegionForLanguage, MapsEachLanguageToItsFace) {
    // Language 0 has no face of its own and shares the Japanese one.
    EXPECT_EQ(CjkRegionForLanguage(0), engine::CjkRegion::Japanese);
    EXPECT_EQ(CjkRegionForLanguage(1), engine::CjkRegion::Korean);
    EXPECT_EQ(CjkRegionForLanguage(2), engine::CjkRegion::Japanese);
    EXPECT_EQ(CjkRegionForLanguage(3), engine::CjkRegion::TraditionalChinese);
    EXPECT_EQ(CjkRegionForLanguage(4), engine::CjkRegion::SimplifiedChinese);
}

TEST_F(LanguageTextTest, AChosenLanguageComesBeforeTheSystemsAndMinusOneGoesBackToIt) {
    LanguageText text(WithLanguageText(kTable));
    engine::SetLocaleOverride("ja");
    // The cases run in order on one object, so -1 after 0 also shows that an earlier choice is
    // dropped. 0 is a real choice, while 5 and -7 are out of range and count as none, leaving the
    // system's Japanese, 2.
    const struct {
        int chosen;
        int language;
    } cases[] = {{1, 1}, {4, 4}, {0, 0}, {-1, 2}, {5, 2}, {-7, 2}};
    for (const auto& c : cases) {
        text.SetChosenLanguage(c.chosen);
        EXPECT_EQ(text.GetLanguage(), c.language) << c.chosen;
        EXPECT_EQ(text.GetText(LanguageTextType::EXIT_GAME), "exit" + std::to_string(c.language)) << c.chosen;
    }
}
