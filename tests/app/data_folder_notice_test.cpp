/*
 * Builds the message about a data folder in use under five locale overrides and checks that each
 * text names the folder, comes from the table and differs from the others.
 */
#include "app/data_folder_notice.h"

#include <gtest/gtest.h>

#include <set>

#include "assets/register_resources.h"
#include "platform/core/resources.h"
#include "platform/device/system_language.h"

TEST(DataFolderNotice, IsInThePlayersLanguageAndNamesTheFolder) {
    engine::Resources resources;
    RegisterEmbeddedResources(resources);
    std::set<std::string> texts;
    for (const char* language : {"en", "ko", "ja", "zh-TW", "zh-CN"}) {
        engine::SetLocaleOverride(language);
        const std::string text = DataFolderInUseText(resources, "/home/p/games data");
        EXPECT_NE(text.find("/home/p/games data"), std::string::npos) << language << ": " << text;
        EXPECT_EQ(text.find("data_folder_in_use"), std::string::npos) << "the text is in the table";
        // The set drops duplicates, so two languages sharing one text would leave fewer than five
        // entries.
        texts.insert(text);
    }
    engine::SetLocaleOverride("en");
    EXPECT_TRUE(DataFolderInUseText(resources, "d").starts_with("Another copy of Pello"));
    engine::SetLocaleOverride(std::nullopt);
    EXPECT_EQ(texts.size(), 5u) << "one text per language";
}
