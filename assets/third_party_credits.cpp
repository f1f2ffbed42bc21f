#include "assets/third_party_credits.h"

#include <algorithm>
#include <vector>

std::string_view LicenceShortName(std::string_view name) {
    return name.substr(0, name.find('~'));
}

std::string PrimaryLicenceNames(const ThirdPartyCredit& credit) {
    std::vector<std::string_view> names;
    std::string joined;
    for (const ThirdPartyLicence& licence : credit.licences) {
        const std::string_view name = LicenceShortName(licence.name);
        if (!licence.primary || std::find(names.begin(), names.end(), name) != names.end()) continue;
        names.push_back(name);
        joined += (joined.empty() ? "" : ", ") + std::string(name);
    }
    return joined;
}
