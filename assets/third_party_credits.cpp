/*
 * Turns the raw texts of a credit into short strings for display. The views returned point into
 * the credit's own text, so they last only as long as it does; only the joined licence list is a
 * new string.
 */
#include "assets/third_party_credits.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace {

// Ignores case; names of different lengths never match. The casts matter because tolower is
// undefined for negative char values.
bool SameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

std::string_view LicenceShortName(std::string_view name) {
    return name.substr(0, name.find('~'));
}

std::string_view FirstHolder(const ThirdPartyCredit& credit) {
    std::string_view holder = credit.copyright.substr(0, credit.copyright.find('\n'));
    for (std::string_view mark : {"Copyright", "(c)", "(C)", "©"}) {
        while (holder.starts_with(' ')) holder.remove_prefix(1);
        if (holder.starts_with(mark)) holder.remove_prefix(mark.size());
    }
    while (holder.starts_with(' ')) holder.remove_prefix(1);
    return holder;
}

std::string PrimaryLicenceNames(const ThirdPartyCredit& credit) {
    std::vector<std::string_view> names;
    std::string joined;
    for (const ThirdPartyLicence& licence : credit.licences) {
        const std::string_view name = LicenceShortName(licence.name);
        // A package may write one licence's name in two cases ("Zlib", "zlib"): it is named once.
        const auto same = [name](std::string_view other) { return SameName(name, other); };
        // Names are compared after the "~" cut, so two variants of one licence give one entry, in
        // the first one's spelling.
        if (!licence.primary || std::any_of(names.begin(), names.end(), same)) continue;
        names.push_back(name);
        joined += (joined.empty() ? "" : ", ") + std::string(name);
    }
    return joined;
}
