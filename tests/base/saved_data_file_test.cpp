// What the saved data looks like on disk after a session: an entry a key, nothing in the clear.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>

#include "base/game_manager.h"
#include "platform/storage/settings_store.h"
#include "support/test_app.h"

TEST(SavedDataFile, HoldsAnEncryptedEntryAKeyAndNoPlainText) {
    test_support::TestApp app;
    ASSERT_TRUE(app.ReachHome());
    // A value that is easy to recognise, so the search at the end can look for it in the raw file.
    app.engine().FindObjectOfType<GameManager>()->SetData(CustomEnum::GameDataKey::BEST_SCORE, "4321");
    ASSERT_TRUE(app.engine().settings().Flush());
    std::ifstream in(app.engine().settings().file());
    ASSERT_TRUE(in.good());
    // The raw text is kept as well as the parsed form, so the search covers names and values
    // alike. The extra parentheses stop the line from being read as a function declaration.
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto store = nlohmann::json::parse(text);
    ASSERT_EQ(store.size(), CustomEnum::GameDataKeyNames.size());
    const std::regex base64("^[A-Za-z0-9+/]+={0,2}$");
    for (const auto& [name, value] : store.items()) {
        EXPECT_TRUE(std::regex_match(value.get<std::string>(), base64)) << value;
        for (std::string_view plain : CustomEnum::GameDataKeyNames) EXPECT_NE(name, plain);
    }
    // Parts of names are enough: "SETTING" alone covers the sound, volume, language and calm
    // screen keys.
    for (const char* plain : {"SETTING", "BEST_SCORE", "OURGAMES", "FIRST_RUN", "4321"})
        EXPECT_EQ(text.find(plain), std::string::npos) << plain;
}
