/*
 * Loads the game's messages from a JSON resource into a table and answers lookups by message type
 * and language index. The constructor fills the table once. GetText takes the row from the enum
 * value and the column from GetLanguage, which asks the system again at each call unless a valid
 * choice is set. CjkRegionForLanguage maps the same indices to a font region, so a change to the
 * numbering has to be made in both places.
 */
#include "base/language_text.h"

#include <nlohmann/json.hpp>

#include "base/language_json.h"
#include "platform/core/resources.h"
#include "platform/device/system_language.h"

LanguageText::LanguageText(const engine::Resources& resources) {
    std::optional<std::string_view> text = resources.Load("JsonData/LanguageText");
    if (!text) return;
    nlohmann::json json = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded()) return;
    // Filled as a local first, so a conversion that throws leaves m_textList empty rather than
    // half built. A member missing from the JSON keeps its empty vector.
    JsonData::LanguageJson record;
    try {
        record = json.get<JsonData::LanguageJson>();
    } catch (const nlohmann::json::exception&) {
        return;  // a member of the wrong type: the resource is broken as a whole
    }
    // The position in this list is the number that GetText derives from the enum value, so moving
    // an entry changes which message a type yields.
    m_textList = {std::move(record.comm_moregames), std::move(record.comm_err),
                  std::move(record.comm_err_ads),   std::move(record.share_result),
                  std::move(record.exit_game),      std::move(record.leaderboard_unavailable)};
}

int LanguageText::GetLanguage() const {
    if (m_chosenLanguage >= 0 && m_chosenLanguage < LANGUAGE_COUNT) return m_chosenLanguage;
    return SystemLanguage();
}

int LanguageText::SystemLanguage() {
    const engine::Locale locale = engine::SystemLocale();
    if (locale.language == "ko") return 1;
    if (locale.language == "ja") return 2;
    if (locale.language == "zh") {
        // The script decides where it is given (zh-Hans-HK is Simplified); else the region implies it.
        if (locale.script == "Hant") return 3;
        if (locale.script == "Hans") return 4;
        if (locale.country == "TW" || locale.country == "HK" || locale.country == "MO") return 3;
        if (locale.country == "CN" || locale.country == "SG") return 4;
    }
    // Chinese with neither a listed script nor a listed region, such as a bare "zh", ends here
    // too.
    return 0;
}

// With three texts in a member, language 4 is past the end and gives texts[0].
std::string LanguageText::GetText(CustomEnum::LanguageTextType type) const {
    const size_t member = size_t(type);
    if (member >= m_textList.size()) return {};
    const std::vector<std::string>& texts = m_textList[member];
    const size_t language = size_t(GetLanguage());
    if (language < texts.size()) return texts[language];
    return texts.empty() ? std::string() : texts.front();
}

engine::CjkRegion CjkRegionForLanguage(int language) {
    switch (language) {
        case 1:
            return engine::CjkRegion::Korean;
        case 3:
            return engine::CjkRegion::TraditionalChinese;
        case 4:
            return engine::CjkRegion::SimplifiedChinese;
        default:
            return engine::CjkRegion::Japanese;
    }
}
