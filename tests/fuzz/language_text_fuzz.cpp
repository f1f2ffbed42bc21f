// Fuzzes the texts' two readers of outside input: the system's language tag (the input's first line) and
// the language resource (the rest), which a build may take from any file. Neither may crash; the tag
// reads to a normal form that reads back to itself, and every text is UTF-8.
// Build with clang: cmake --preset fuzz && cmake --build --preset fuzz, then run language_text_fuzz.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/custom_enum.h"
#include "base/language_text.h"
#include "platform/core/resources.h"
#include "platform/core/utf8.h"
#include "platform/device/system_language.h"

namespace {

bool All(std::string_view text, int (*test)(int)) {
    for (char c : text)
        if (!test(static_cast<unsigned char>(c))) return false;
    return true;
}

void CheckLocale(std::string_view tag) {
    const engine::Locale locale = engine::ParseLocaleTag(tag);
    if (locale.language.empty()) {
        if (!locale.script.empty() || !locale.country.empty()) __builtin_trap();
        return;
    }
    const size_t n = locale.language.size();
    if (n < 2 || n > 3 || !All(locale.language, islower)) __builtin_trap();
    if (!locale.script.empty() && (locale.script.size() != 4 || !isupper(uint8_t(locale.script[0])) ||
                                   !All(std::string_view(locale.script).substr(1), islower)))
        __builtin_trap();
    if (!locale.country.empty() && !(locale.country.size() == 2 && All(locale.country, isupper)) &&
        !(locale.country.size() == 3 && All(locale.country, isdigit)))
        __builtin_trap();
    std::string normal = locale.language;
    if (!locale.script.empty()) normal += "-" + locale.script;
    if (!locale.country.empty()) normal += "-" + locale.country;
    if (engine::ParseLocaleTag(normal) != locale) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const size_t newline = bytes.find('\n');
    const std::string tag(bytes.substr(0, newline));
    const std::string_view resource =
        newline == std::string_view::npos ? std::string_view() : bytes.substr(newline + 1);

    CheckLocale(tag);
    engine::SetLocaleOverride(tag);
    engine::Resources resources;
    resources.Add("JsonData/LanguageText", resource);
    const LanguageText texts(resources);
    const int language = texts.GetLanguage();
    if (language < 0 || language > 4) __builtin_trap();
    (void)CjkRegionForLanguage(language);
    for (int type = 0; type <= int(CustomEnum::LanguageTextType::LEADERBOARD_UNAVAILABLE); ++type) {
        const std::string text = texts.GetText(CustomEnum::LanguageTextType(type));
        if (engine::DecodeUtf8Lossy(text) != text) __builtin_trap();
    }
    return 0;
}
