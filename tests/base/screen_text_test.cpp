/*
 * Checks the look-up of a screen text by key and language column, and the way back from a shown
 * text to its key. The tests build a ScreenText from a small JSON table and ask for texts that are
 * present, missing or malformed. A look-up tries the language's column, then the default column 0,
 * and ends with the key itself.
 */
#include "base/screen_text.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/core/resources.h"

namespace {

engine::Resources WithScreenText(std::string_view json) {
    engine::Resources resources;
    resources.Add("JsonData/ScreenText", json);
    return resources;
}

}  // namespace

TEST(ScreenText, EachLanguageIndexPicksItsColumn) {
    const ScreenText text(WithScreenText(R"({"title": ["t0", "t1", "t2", "t3", "t4"]})"));
    for (int language = 0; language < 5; ++language)
        EXPECT_EQ(text.Get("title", language), "t" + std::to_string(language));
}

TEST(ScreenText, GapsFallBackToTheDefaultColumnOrTheKey) {
    // In "odd" the number is dropped, so language 0 gets "o1", although that text stands second in
    // the list.
    const ScreenText text(WithScreenText(R"({"short": ["s0", "s1"], "empty": [], "odd": [3, "o1"]})"));
    struct Case {
        const char* key;
        int language;
        const char* expected;
    };
    const Case cases[] = {
        {"short", 1, "s1"},    {"short", 4, "s0"},         // a language the member lacks
        {"short", -1, "s0"},                               // an index out of range
        {"empty", 2, "empty"}, {"missing", 0, "missing"},  // nothing to show: the key, so it is noticed
        {"odd", 0, "o1"},                                  // a non-text entry is skipped
    };
    for (const Case& c : cases)
        EXPECT_EQ(text.Get(c.key, c.language), c.expected) << c.key << " " << c.language;
}

TEST(ScreenText, ABrokenOrMissingResourceGivesTheKeys) {
    // The last table is valid JSON and does have the key "a", but its value is no list, so it
    // counts as absent.
    for (const char* json : {"", "{", "[1, 2]", R"({"a": "not a list"})"}) {
        const ScreenText text(WithScreenText(json));
        EXPECT_EQ(text.Get("a", 1), "a") << json;
    }
    const ScreenText none{engine::Resources{}};
    EXPECT_TRUE(none.keys().empty());
    EXPECT_EQ(none.Get("score", 0), "score");
}

TEST(ScreenText, ATextFindsItsKeyInItsLanguage) {
    const ScreenText text(WithScreenText(R"({"close": ["CLOSE", "닫기"], "title": ["t0", "t1"]})"));
    struct Case {
        const char* text;
        int language;
        std::optional<std::string> key;
    };
    // The search compares with what the language would show. "close" has two columns, so language
    // 3 shows "CLOSE" and finds the key by it, while language 0 does not find the Korean text.
    const Case cases[] = {
        {"닫기", 1, "close"},
        {"CLOSE", 3, "close"},      // a language the member lacks shows its default column
        {"닫기", 0, std::nullopt},  // another language's text
        {"0", 0, std::nullopt},     // a score
        {"", 0, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(text.KeyOf(c.text, c.language), c.key) << c.text << " " << c.language;
}
