#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A language as the system reports it, normalised: language in lower case ("zh"), script in title
/// case ("Hant"), country in upper case ("TW"). Each part is empty when not given; an empty language
/// means the system names none ("C", "POSIX", nothing set).
struct Locale {
    std::string language;
    std::string script;
    std::string country;
    bool operator==(const Locale&) const = default;
};

/// Reads a BCP 47 tag or a POSIX locale name: "zh-Hant-TW", "zh_TW.UTF-8", "ko", "sr_RS@latin".
/// Anything that does not start with a language of two or three letters gives an empty Locale.
Locale ParseLocaleTag(std::string_view tag);

/// The user's preferred language: the override if one is set, else SDL's preferred locales, else the
/// LC_ALL, LC_MESSAGES and LANG environment variables. Asked anew on every call, so a change of the
/// system language is followed.
Locale SystemLocale();

/// Makes SystemLocale() report `tag` (for tests and the --language flag) until reset with nullopt.
void SetLocaleOverride(std::optional<std::string> tag);

}  // namespace engine
