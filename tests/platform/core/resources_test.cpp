/*
 * Checks that resources are found only by the exact name, case included and with no extension
 * implied, and that their contents are stored byte for byte.
 */
#include "platform/core/resources.h"

#include <gtest/gtest.h>

#include <string>

TEST(Resources, LoadsWhatWasAddedByExactName) {
    engine::Resources resources;
    EXPECT_FALSE(resources.Load("JsonData/LanguageText"));
    {
        std::string data = "{\"a\": 1}";
        resources.Add("JsonData/LanguageText", data);
        data = "overwritten";  // the resource keeps its own copy
    }
    ASSERT_TRUE(resources.Load("JsonData/LanguageText"));
    EXPECT_EQ(*resources.Load("JsonData/LanguageText"), "{\"a\": 1}");
    EXPECT_FALSE(resources.Load("JsonData/languagetext"));
    EXPECT_FALSE(resources.Load("JsonData/LanguageText.json"));

    // Adding under a name already in use replaces the contents, and the zero byte does not cut
    // them short.
    resources.Add("JsonData/LanguageText", std::string_view("x\0y", 3));
    EXPECT_EQ(*resources.Load("JsonData/LanguageText"), std::string_view("x\0y", 3));
}
