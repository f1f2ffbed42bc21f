#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

// The content server's three promotion feeds. Keys match the field names exactly; a missing key keeps
// the field's default.
namespace JsonData {

/// One game of "ourgames.json".
struct OurgameJson {
    std::string name;
    std::string imagePath;
    std::string description;
    std::string rewardCoin;
    std::string landingPageURL;
    std::string iosBundleID;
    std::string aosBundleID;
};

/// "ourgames.json": the games of the more-games list, in list order.
struct OurgameJsonArray {
    std::vector<OurgameJson> games;
};

/// One banner of "GameBanner.json".
struct GameBannerJson {
    std::string name;
    bool isActive = false;
    std::string imagePath;
    std::string landingPageURL;
    std::string iosBundleID;
    std::string aosBundleID;
};

/// "GameBanner.json": the candidates of the start-of-run banner popup.
struct GameBannerJsonArray {
    std::vector<GameBannerJson> games;
    bool isActive = false;
};

/// One banner of "ourgames_banner.json". Its bundle ids, as the popup's banners have them, tell this
/// game's own banner from the others; a banner without them is taken for another game's.
struct OurgameBannerJson {
    std::string name;
    bool isActive = false;
    std::string imagePath;
    std::string landingPageURL;
    std::string iosBundleID;
    std::string aosBundleID;
};

/// "ourgames_banner.json": the candidates of the more-games screen's bottom banner.
struct OurgameBannerJsonArray {
    std::vector<OurgameBannerJson> banners;
    bool isActive = false;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(OurgameJson, name, imagePath, description, rewardCoin,
                                                landingPageURL, iosBundleID, aosBundleID)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(OurgameJsonArray, games)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GameBannerJson, name, isActive, imagePath, landingPageURL,
                                                iosBundleID, aosBundleID)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GameBannerJsonArray, games, isActive)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(OurgameBannerJson, name, isActive, imagePath, landingPageURL,
                                                iosBundleID, aosBundleID)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(OurgameBannerJsonArray, banners, isActive)

/// Reads a feed body into `out`. False, with `out` untouched, for a body that is not JSON, is not an
/// object, or holds a value of the wrong type: the caller then takes its failure path.
template <class Record>
bool ReadFeed(std::string_view body, Record& out) {
    nlohmann::json json = nlohmann::json::parse(body, nullptr, /*allow_exceptions=*/false);
    if (!json.is_object()) return false;
    try {
        out = json.get<Record>();
    } catch (const nlohmann::json::exception&) {
        return false;
    }
    return true;
}

}  // namespace JsonData
