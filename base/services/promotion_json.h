#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/utf8.h"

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

/// Far deeper than any feed of ours (three levels): a body nested deeper is not one of them.
inline constexpr int kMaxFeedDepth = 32;

/// Reads a feed body into `out`. Bytes that are not UTF-8 read as U+FFFD, so one bad byte in a text
/// costs that character only. False, with `out` untouched and `why` saying why, for a body that is not
/// JSON, is nested too deep, is not an object, or holds a value of the wrong type: the caller then
/// takes its failure path.
template <class Record>
bool ReadFeed(std::string_view body, Record& out, std::string& why) {
    bool tooDeep = false;
    // Values past the depth limit are dropped as they are read, so a deep body costs no memory.
    const auto limitDepth = [&tooDeep](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
        if (depth > kMaxFeedDepth) tooDeep = true;
        return !tooDeep;
    };
    try {
        const nlohmann::json json = nlohmann::json::parse(engine::DecodeUtf8Lossy(body), limitDepth);
        if (tooDeep) {
            why = "nested deeper than " + std::to_string(kMaxFeedDepth) + " levels";
            return false;
        }
        if (!json.is_object()) {
            why = std::string("not an object but ") + json.type_name();
            return false;
        }
        out = json.get<Record>();
    } catch (const nlohmann::json::exception& error) {
        why = error.what();
        return false;
    }
    return true;
}

}  // namespace JsonData
