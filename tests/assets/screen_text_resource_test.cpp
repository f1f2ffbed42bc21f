/*
 * Checks the embedded table of screen labels, where each key holds an array with one text per
 * language. The first two tests parse the JSON themselves: one looks along each key for missing or
 * mismatched translations, the other looks down each language column for texts that clash. The
 * last test reads through ScreenText and compares it with the same table.
 */
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>

#include "assets/register_resources.h"
#include "base/screen_text.h"
#include "platform/core/resources.h"

namespace {

engine::Resources Shipped() {
    engine::Resources resources;
    RegisterEmbeddedResources(resources);
    return resources;
}

// Collects the distinct {…} marks in a text, such as {0} or {URL}. Being a set, it ignores order
// and repeats, so a translation may move its values about: "{0} / {1}" and "{1}: {0}" compare
// equal. Marks with lower-case letters are not matched.
std::set<std::string> Placeholders(const std::string& text) {
    static const std::regex placeholder(R"(\{[A-Z0-9]+\})");
    std::set<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator();
         ++it)
        found.insert(it->str());
    return found;
}

}  // namespace

// Every label is written in all five languages, each keeping the places where values go.
TEST(ScreenTextResource, EveryKeyHasFiveTranslationsWithTheSamePlaceholders) {
    const engine::Resources resources = Shipped();
    const auto text = resources.Load("JsonData/ScreenText");
    ASSERT_TRUE(text);
    const nlohmann::json json = nlohmann::json::parse(*text);
    ASSERT_TRUE(json.is_object());
    EXPECT_GE(json.size(), 20u);
    for (const auto& [key, texts] : json.items()) {
        ASSERT_TRUE(texts.is_array()) << key;
        // The checks up to here must stop the test on failure, because the code below indexes
        // columns 0 to 4 and reads them as strings.
        ASSERT_EQ(texts.size(), 5u) << key;
        for (const auto& t : texts) ASSERT_TRUE(t.is_string() && !t.get<std::string>().empty()) << key;
        const std::string english = texts[0].get<std::string>();
        for (size_t language = 1; language < 5; ++language) {
            const std::string translated = texts[language].get<std::string>();
            EXPECT_NE(translated, english) << key << " was left in English in column " << language;
            EXPECT_EQ(Placeholders(translated), Placeholders(english)) << key << " column " << language;
        }
    }
}

// A label finds its key by its text, to follow a change of language: no two keys share one.
TEST(ScreenTextResource, NoTwoKeysShareATextInOneLanguage) {
    const nlohmann::json json = nlohmann::json::parse(*Shipped().Load("JsonData/ScreenText"));
    for (size_t language = 0; language < 5; ++language) {
        std::map<std::string, std::string> keyOf;
        for (const auto& [key, texts] : json.items()) {
            // When the text is already there, emplace keeps the first entry and returns it, so the
            // message can name both keys.
            const auto [at, fresh] = keyOf.emplace(texts[language].get<std::string>(), key);
            EXPECT_TRUE(fresh) << key << " and " << at->second << " read alike in column " << language;
        }
    }
}

TEST(ScreenTextResource, IsWhatScreenTextReads) {
    const ScreenText text(Shipped());
    EXPECT_EQ(text.Get("game_over", 0), "GAME OVER");
    EXPECT_EQ(text.Get("game_over", 1), "게임 오버");
    EXPECT_EQ(text.Get("best_score", 2), "ベスト {0}");
    EXPECT_EQ(text.keys().size(), nlohmann::json::parse(*Shipped().Load("JsonData/ScreenText")).size());
}
