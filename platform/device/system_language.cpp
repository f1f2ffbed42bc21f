/*
 * Finds the user's locale and splits language tags into language, script and country. An override
 * comes first, then SDL's list of preferred locales, then the POSIX environment variables; each
 * source goes through the same tag parser. A locale with an empty language means that none was
 * recognised.
 */
#include "platform/device/system_language.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <initializer_list>

namespace engine {
namespace {

// The one override slot, shared by SystemLocale and SetLocaleOverride.
std::optional<std::string>& Override() {
    static std::optional<std::string> tag;
    return tag;
}

bool AllOf(std::string_view s, int (*test)(int)) {
    // The cast matters: the ctype functions are undefined for negative char values other than EOF.
    return std::all_of(s.begin(), s.end(),
                       [test](char c) { return test(static_cast<unsigned char>(c)) != 0; });
}

std::string Cased(std::string_view s, bool upperFirst, bool upperRest) {
    std::string out(s);
    for (size_t i = 0; i < out.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(out[i]);
        out[i] = char((i == 0 ? upperFirst : upperRest) ? std::toupper(c) : std::tolower(c));
    }
    return out;
}

}  // namespace

// Accepts "-" and "_" alike: "zh_hant_tw.UTF-8" gives zh, Hant and TW. With neither "." nor "@"
// present, min yields npos and the whole tag is kept.
Locale ParseLocaleTag(std::string_view tag) {
    // POSIX names carry an encoding and a modifier that say nothing about the language.
    tag = tag.substr(0, std::min(tag.find('.'), tag.find('@')));

    Locale locale;
    bool first = true;
    // `first` forces one pass for an empty tag, which then fails the length test below.
    while (!tag.empty() || first) {
        size_t end = std::min(tag.find_first_of("-_"), tag.size());
        std::string_view part = tag.substr(0, end);
        tag = end < tag.size() ? tag.substr(end + 1) : std::string_view{};
        if (first) {
            // Without a language the rest means nothing, so "C" and "POSIX" both give an empty
            // locale.
            if (part.size() < 2 || part.size() > 3 || !AllOf(part, isalpha)) return {};
            locale.language = Cased(part, false, false);
            first = false;
        } else if (part.size() == 4 && AllOf(part, isalpha) && locale.script.empty() &&
                   locale.country.empty()) {
            // A script counts only before the country, and only the first one is kept. Parts that
            // match no branch are skipped.
            locale.script = Cased(part, true, false);
        } else if (((part.size() == 2 && AllOf(part, isalpha)) ||
                    (part.size() == 3 && AllOf(part, isdigit))) &&
                   locale.country.empty()) {
            // Three digits are a region code, as in "es-419"; changing case leaves digits alone.
            locale.country = Cased(part, true, true);
        } else if (part.size() == 1) {
            break;  // an extension ("-u-…") or private use ("-x-…") follows: not part of the language
        }
    }
    return locale;
}

Locale SystemLocale() {
    // An override that does not parse still decides: the result is an empty locale, not the
    // system's.
    if (const auto& tag = Override()) return ParseLocaleTag(*tag);

    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        Locale found;
        // An entry with a null language ends SDL's list. Entries that do not parse are passed over
        // until one gives a language.
        for (const SDL_Locale* l = locales; l->language && found.language.empty(); ++l) {
            std::string tag = l->language;
            if (l->country) tag += std::string("-") + l->country;
            found = ParseLocaleTag(tag);
        }
        // The array and its strings are a single allocation, freed once after the last read.
        SDL_free(locales);
        if (!found.language.empty()) return found;
    }

    // The first variable that is set decides, as in POSIX: LC_ALL=C means no language even with LANG set.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // A variable set to an empty string counts as not set.
        if (value && *value) return ParseLocaleTag(value);
    }
    return {};
}

void SetLocaleOverride(std::optional<std::string> tag) {
    Override() = std::move(tag);
}

}  // namespace engine
