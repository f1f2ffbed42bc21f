/*
 * Checks how hyphenated tags and POSIX locale names split into language, script and region, and
 * where SystemLocale gets its answer. An override set with SetLocaleOverride beats the environment
 * until it is reset with nullopt. Both are state of the whole process, so the fixture clears the
 * locale variables before a test and restores them afterwards.
 */
#include "platform/device/system_language.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

using engine::Locale;
using engine::ParseLocaleTag;

// Case is normalised: zh_hans_cn gives zh, Hans, CN. An encoding after a dot and a modifier after
// @ are dropped, and a one-letter subtag ends the reading, so the TW in en-x-TW is no region.
// Names without a usable language give an empty Locale.
TEST(ParseLocaleTag, ReadsTagsAndPosixNames) {
    struct Case {
        const char* tag;
        Locale expected;
    } cases[] = {
        {"ko", {"ko", "", ""}},
        {"ko_KR.UTF-8", {"ko", "", "KR"}},
        {"ja-JP", {"ja", "", "JP"}},
        {"zh-Hant", {"zh", "Hant", ""}},
        {"zh-Hant-TW", {"zh", "Hant", "TW"}},
        {"zh_hans_cn", {"zh", "Hans", "CN"}},
        {"ZH-HANS", {"zh", "Hans", ""}},
        {"zh_TW", {"zh", "", "TW"}},
        {"zh_HK.Big5HKSCS", {"zh", "", "HK"}},
        {"zh-CN", {"zh", "", "CN"}},
        {"zh", {"zh", "", ""}},
        {"sr_RS@latin", {"sr", "", "RS"}},
        {"es-419", {"es", "", "419"}},
        {"fil-PH", {"fil", "", "PH"}},
        {"de-DE-1996", {"de", "", "DE"}},
        {"en-US-u-ca-gregory", {"en", "", "US"}},
        {"en-x-TW", {"en", "", ""}},
        {"fr_", {"fr", "", ""}},
        {"C", {}},
        {"C.UTF-8", {}},
        {"POSIX", {}},
        {"", {}},
        {"-KR", {}},
        {"12", {}},
        {"english", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseLocaleTag(c.tag), c.expected) << '"' << c.tag << '"';
}

/// Saves the locale variables and restores them, so each test sets exactly what it means.
class SystemLocaleTest : public ::testing::Test {
protected:
    static constexpr const char* kVariables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

    void SetUp() override {
        for (const char* name : kVariables) {
            const char* value = std::getenv(name);
            // The value is copied because getenv's pointer need not survive the unsetenv below. An
            // empty optional keeps "not set" apart from "set to an empty string".
            m_saved.push_back(value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
    }
    void TearDown() override {
        // The override is not an environment variable, so restoring those would not remove it.
        engine::SetLocaleOverride(std::nullopt);
        for (size_t i = 0; i < m_saved.size(); ++i) {
            // Entries of m_saved match kVariables by index, since SetUp pushes one for each name
            // in order.
            if (m_saved[i])
                setenv(kVariables[i], m_saved[i]->c_str(), 1);
            else
                unsetenv(kVariables[i]);
        }
    }

private:
    std::vector<std::optional<std::string>> m_saved;
};

TEST_F(SystemLocaleTest, OverrideWinsUntilReset) {
    setenv("LANG", "ko_KR.UTF-8", 1);
    engine::SetLocaleOverride("zh-Hant");
    EXPECT_EQ(engine::SystemLocale(), (Locale{"zh", "Hant", ""}));
    engine::SetLocaleOverride("");
    EXPECT_EQ(engine::SystemLocale(), Locale{});  // an override of nothing means no language, not LANG
    engine::SetLocaleOverride(std::nullopt);
    EXPECT_EQ(engine::SystemLocale(), (Locale{"ko", "", "KR"}));
}

TEST_F(SystemLocaleTest, FollowsTheEnvironmentAtEveryCall) {
    setenv("LANG", "ja_JP.UTF-8", 1);
    EXPECT_EQ(engine::SystemLocale(), (Locale{"ja", "", "JP"}));
    // No reset comes between the two calls, so a locale cached at the first one would fail here.
    setenv("LANG", "zh_TW.UTF-8", 1);
    EXPECT_EQ(engine::SystemLocale(), (Locale{"zh", "", "TW"}));
}

TEST_F(SystemLocaleTest, ReadsLocaleVariablesSdlDoesNot) {
    setenv("LC_MESSAGES", "ko_KR.UTF-8", 1);
    EXPECT_EQ(engine::SystemLocale().language, "ko");
    // LC_MESSAGES is still set to Korean, which shows that LC_ALL outranks it.
    setenv("LC_ALL", "zh_CN.UTF-8", 1);
    EXPECT_EQ(engine::SystemLocale(), (Locale{"zh", "", "CN"}));
}

TEST_F(SystemLocaleTest, NoLanguageWhenNothingOrOnlyCIsSet) {
    EXPECT_EQ(engine::SystemLocale(), Locale{});
    setenv("LANG", "C.UTF-8", 1);
    EXPECT_EQ(engine::SystemLocale(), Locale{});
}
