#include "app/credits_text.h"

#include <string_view>

#include "assets/third_party_credits.h"
#include "base/config.h"
#include "base/replace_all.h"
#include "base/screen_text.h"

namespace {

// The command line speaks the first of the texts' languages.
constexpr int kEnglish = 0;

std::string Filled(const ScreenText& texts, std::string_view key, std::string_view value) {
    std::string text = texts.Get(key, kEnglish);
    ReplaceAll(text, "{0}", value);
    return text;
}

// Each line of `text` after `indent`.
std::string Indented(std::string_view text, std::string_view indent) {
    // The view shrinks from the front by one line per turn. Blank lines are kept and indented too,
    // while a final newline adds no extra line: "a\n\nb\n" with indent "  " gives "  a\n  \n
    // b\n". Text without a last newline gains one.
    std::string out;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        out += std::string(indent) + std::string(text.substr(0, end)) + "\n";
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return out;
}

// Gives an empty string when every licence is primary, which lets the caller leave the line out.
std::string OtherLicenceNames(const ThirdPartyCredit& credit) {
    std::string names;
    for (const ThirdPartyLicence& licence : credit.licences)
        if (!licence.primary)
            names += (names.empty() ? "" : ", ") + std::string(LicenceShortName(licence.name));
    return names;
}

}  // namespace

std::string CreditsText(const ScreenText& texts) {
    std::string out = std::string(Config::GAME_NAME) + " " + Config::GAME_VERSION + "\n";
    out += texts.Get("credits_one_key", kEnglish) + "\n\n";
    out += texts.Get("credits_made_with", kEnglish) + "\n\n";
    for (const ThirdPartyCredit& credit : ThirdPartyCredits()) {
        out += std::string(credit.name) + (credit.version.empty() ? "" : " ") + std::string(credit.version) +
               "\n";
        out += "  " + Filled(texts, "credits_licence", PrimaryLicenceNames(credit)) + "\n";
        if (const std::string others = OtherLicenceNames(credit); !others.empty())
            out += "  " + Filled(texts, "credits_other_licences", others) + "\n";
        if (!credit.copyright.empty()) out += "  Copyright:\n" + Indented(credit.copyright, "    ");
        out += "\n";
    }
    out += texts.Get("credits_licence_texts", kEnglish) + "\n";
    for (const ThirdPartyCredit& credit : ThirdPartyCredits())
        for (const ThirdPartyLicence& licence : credit.licences) {
            // A licence without a text gets no heading here.
            if (licence.text.empty()) continue;
            out += "\n== " + std::string(credit.name) + ": " + std::string(licence.name) + " ==\n";
            out += Indented(licence.text, "");
        }
    return out;
}
