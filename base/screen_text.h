#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Resources;
}

/// Every label and notice the screens show, in the five languages of the game's messages, from the
/// built-in resource "JsonData/ScreenText": each member is a key holding one text per language index.
class ScreenText {
public:
    /// Loads the table once; a missing or malformed resource leaves it empty.
    explicit ScreenText(const engine::Resources& resources);

    /// The text for `language` (an index as LanguageText::GetLanguage gives); the default column where
    /// that language is missing, and the key itself where the table has no such member.
    std::string Get(std::string_view key, int language) const;
    /// The key whose text in `language` this is, so that a label showing it can follow a change of
    /// language; none for a text no key gives (a score, a name).
    std::optional<std::string> KeyOf(std::string_view text, int language) const;
    /// Every key of the table, for checks that walk them all.
    std::vector<std::string> keys() const;

private:
    std::map<std::string, std::vector<std::string>, std::less<>> m_texts;
};
