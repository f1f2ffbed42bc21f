#pragma once
#include <string>
#include <vector>

#include "base/custom_enum.h"
#include "platform/render/font_library.h"

namespace engine {
class Resources;
}

/// The game's own messages in five languages, from the built-in resource "JsonData/LanguageText".
/// The language is the one the player chose, else it follows the system language at every call.
class LanguageText {
public:
    /// Loads the table once; a missing or malformed resource leaves it empty.
    explicit LanguageText(const engine::Resources& resources);

    static constexpr int LANGUAGE_COUNT = 5;
    /// The player's choice, a language index; anything else (-1) follows the system again.
    void SetChosenLanguage(int language) { m_chosenLanguage = language; }
    /// 0 default, 1 Korean, 2 Japanese, 3 Chinese Traditional, 4 Chinese Simplified.
    int GetLanguage() const;
    /// The language index the system asks for.
    static int SystemLanguage();
    /// The text in the player's language; the default column where that language is missing from
    /// the member, and the empty string where the member has no texts at all.
    std::string GetText(CustomEnum::LanguageTextType type) const;

private:
    std::vector<std::vector<std::string>> m_textList;
    int m_chosenLanguage = -1;
};

/// The regional CJK face that draws a language index's Han characters the way its readers expect;
/// languages without one keep the Japanese face, which also has kana for any mixed text.
engine::CjkRegion CjkRegionForLanguage(int language);
