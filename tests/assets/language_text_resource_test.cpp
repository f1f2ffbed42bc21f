/*
 * Checks the language table embedded in the program, first as raw JSON and then through
 * LanguageText, the class that serves it. Each test fills a fresh resource set from the embedded
 * data, so neither leans on what the other loaded. The first test fixes the table's shape: which
 * members it has and what texts each holds. The second switches the locale override and compares
 * what one message reads as.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <nlohmann/json.hpp>
#include <set>

#include "assets/register_resources.h"
#include "base/language_text.h"
#include "platform/core/resources.h"
#include "platform/device/system_language.h"

namespace {

engine::Resources Shipped() {
    engine::Resources resources;
    RegisterEmbeddedResources(resources);
    return resources;
}

}  // namespace

TEST(LanguageTextResource, HasEveryMemberWithFiveDistinctTexts) {
    const engine::Resources resources = Shipped();
    const auto text = resources.Load("JsonData/LanguageText");
    ASSERT_TRUE(text);
    const nlohmann::json json = nlohmann::json::parse(*text);
    ASSERT_TRUE(json.is_object());
    const char* const members[] = {"comm_moregames", "comm_err",  "comm_err_ads",
                                   "share_result",   "exit_game", "leaderboard_unavailable"};
    // Together with the contains check below this pins the set exactly: an extra member fails
    // here, a missing one is named in the loop.
    EXPECT_EQ(json.size(), std::size(members));
    for (const char* member : members) {
        ASSERT_TRUE(json.contains(member)) << member;
        const auto& texts = json[member];
        ASSERT_TRUE(texts.is_array()) << member;
        ASSERT_EQ(texts.size(), 5u) << member;
        std::set<std::string> distinct;
        for (const auto& t : texts) {
            ASSERT_TRUE(t.is_string()) << member;
            EXPECT_FALSE(t.get<std::string>().empty()) << member;
            distinct.insert(t.get<std::string>());
        }
        // The set drops repeats, so one text copied into a second language leaves 4 entries.
        EXPECT_EQ(distinct.size(), 5u) << member << ": a language was left untranslated";
    }
    for (const auto& share : json["share_result"]) {
        EXPECT_NE(share.get<std::string>().find("{N}"), std::string::npos) << share;
        EXPECT_NE(share.get<std::string>().find("{URL}"), std::string::npos) << share;
    }
}

TEST(LanguageTextResource, IsWhatLanguageTextReads) {
    const LanguageText text(Shipped());
    engine::SetLocaleOverride("en");
    const std::string english = text.GetText(CustomEnum::LanguageTextType::EXIT_GAME);
    engine::SetLocaleOverride("ko");
    const std::string korean = text.GetText(CustomEnum::LanguageTextType::EXIT_GAME);
    // Clears the override, which lives outside this test's objects and would otherwise leave later
    // tests in Korean.
    engine::SetLocaleOverride(std::nullopt);
    EXPECT_FALSE(english.empty());
    EXPECT_FALSE(korean.empty());
    EXPECT_NE(english, korean);
}
