// The committed sample content is what the game's online parts are developed and tested against: it must
// keep to the feed formats, name pictures that are there, and give the game's skip rules something to do.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>

#include "build_settings.h"
#include "platform/storage/jpeg.h"
#include "platform/storage/png.h"
#include "tools/content_server/base_placeholder.h"
#include "tools/make_content/promo_pictures.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

const fs::path kFeedFolder = fs::path(PELLO_SOURCE_DIR) / "content/cdn/html5-common";
// The files are read from disk rather than served, so their full addresses still begin with the
// marker. Cutting off kBase.size() characters leaves a path below the feed folder.
const std::string kBase(content_server::kBasePlaceholder);

// With exceptions off, a missing or malformed file gives a discarded value, for which is_object()
// is false, so the caller's ASSERT reports it instead of a throw.
json ReadFeed(const std::string& name) {
    std::ifstream in(kFeedFolder / name);
    std::stringstream text;
    text << in.rdbuf();
    return json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
}

/// The entry's keys and their JSON types, as the game's records declare them.
std::map<std::string, json::value_t> KeyTypes(const json& entry) {
    // Maps compare as a whole, so a missing key, an extra one or a value of another type each fail
    // a single equality check.
    std::map<std::string, json::value_t> types;
    for (const auto& [key, value] : entry.items()) types[key] = value.type();
    return types;
}

constexpr json::value_t kText = json::value_t::string;
constexpr json::value_t kFlag = json::value_t::boolean;

// Only the exact extension ".jpg" reaches the JPEG decoder; a file named ".jpeg" or ".JPG" would
// be read as PNG.
std::optional<engine::Image> LoadPicture(const fs::path& file) {
    return file.extension() == ".jpg" ? engine::LoadJpeg(file) : engine::LoadPng(file);
}

/// A file under the feed folder named by an address relative to the content base.
void ExpectPicture(const std::string& relative, int width, int height) {
    SCOPED_TRACE(relative);
    // front() below needs a text that is not empty, and a leading slash would make the path
    // operator drop kFeedFolder, since an absolute right side replaces the left. A failed ASSERT
    // leaves only this function; the calling test goes on.
    ASSERT_FALSE(relative.empty());
    ASSERT_NE(relative.front(), '/');
    const std::optional<engine::Image> picture = LoadPicture(kFeedFolder / relative);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, width);
    EXPECT_EQ(picture->height, height);
}

void ExpectLandingPage(const std::string& url) {
    ASSERT_TRUE(url.starts_with(kBase)) << url;
    EXPECT_TRUE(fs::is_regular_file(kFeedFolder / url.substr(kBase.size()))) << url;
}

TEST(SampleContent, ListFeedNamesItsPicturesByFullAddressAndListsThisGameBeforeTheLast) {
    const json feed = ReadFeed("ourgames.json");
    ASSERT_TRUE(feed.is_object());
    ASSERT_TRUE(feed["games"].is_array());
    const json& games = feed["games"];
    // The reward is text like the rest, so a bare number in rewardCoin fails the comparison.
    const std::map<std::string, json::value_t> keys{
        {"name", kText},           {"imagePath", kText},   {"description", kText}, {"rewardCoin", kText},
        {"landingPageURL", kText}, {"iosBundleID", kText}, {"aosBundleID", kText}};
    // self is this game's index, or -1 until it is found; shown counts the other entries except
    // the last.
    int self = -1, shown = 0;
    for (size_t i = 0; i < games.size(); ++i) {
        const json& game = games[i];
        SCOPED_TRACE(game.dump());
        // The reads below rely on this check, because operator[] on a const json object requires
        // the key to exist.
        ASSERT_EQ(KeyTypes(game), keys);
        const std::string image = game["imagePath"];
        ASSERT_TRUE(image.starts_with(kBase));
        ExpectPicture(image.substr(kBase.size()), make_content::kIconSize, make_content::kIconSize);
        ExpectLandingPage(game["landingPageURL"]);
        if (game["aosBundleID"] == build_settings::APPLICATION_ID) {
            EXPECT_EQ(self, -1) << "this game is listed twice";
            self = int(i);
        } else if (i + 1 < games.size()) {
            // With five entries and this game at index 1, entries 0, 2 and 3 are counted and 4 is
            // not, which gives 3, the least accepted.
            ++shown;
        }
    }
    // Skipped as itself, not merely as the last entry, which is never shown.
    EXPECT_GE(self, 0);
    EXPECT_LT(self, int(games.size()) - 1);
    EXPECT_GE(shown, 3);
}

TEST(SampleContent, BannerFeedsNameRelativePicturesAndHaveEntriesOnAndOff) {
    struct Feed {
        const char* file;
        const char* entries;
        int width, height;
    };
    const Feed feeds[] = {
        {"GameBanner.json", "games", make_content::kPopupBannerWidth, make_content::kPopupBannerHeight},
        {"ourgames_banner.json", "banners", make_content::kBottomBannerWidth,
         make_content::kBottomBannerHeight},
    };
    // Kept across both feeds: one .jpg picture in either is enough.
    bool anyJpeg = false;
    for (const Feed& f : feeds) {
        SCOPED_TRACE(f.file);
        const json feed = ReadFeed(f.file);
        ASSERT_TRUE(feed.is_object());
        // The top level holds exactly two keys, the flag and the list, whose name differs between
        // the feeds.
        ASSERT_EQ(KeyTypes(feed), (std::map<std::string, json::value_t>{{f.entries, json::value_t::array},
                                                                        {"isActive", kFlag}}));
        EXPECT_TRUE(feed["isActive"]);
        const std::map<std::string, json::value_t> keys{{"name", kText},        {"isActive", kFlag},
                                                        {"imagePath", kText},   {"landingPageURL", kText},
                                                        {"iosBundleID", kText}, {"aosBundleID", kText}};
        int active = 0, inactive = 0, activeOthers = 0;
        for (const json& banner : feed[f.entries]) {
            SCOPED_TRACE(banner.dump());
            ASSERT_EQ(KeyTypes(banner), keys);
            const std::string image = banner["imagePath"];
            // Unlike the list feed, a banner gives its picture relative to the feed folder, while
            // its landing page keeps the marker.
            EXPECT_FALSE(image.starts_with(kBase));
            ExpectPicture(image, f.width, f.height);
            anyJpeg = anyJpeg || image.ends_with(".jpg");
            ExpectLandingPage(banner["landingPageURL"]);
            banner["isActive"] ? ++active : ++inactive;
            if (banner["isActive"] && banner["aosBundleID"] != build_settings::APPLICATION_ID) ++activeOthers;
        }
        EXPECT_GE(activeOthers, 1);
        EXPECT_GE(inactive, 1);
        // active includes this game's own banners and activeOthers does not, so 3 against 2 means
        // one active banner carries this game's id.
        EXPECT_GT(active, activeOthers) << "this game should be active, to be skipped";
    }
    EXPECT_TRUE(anyJpeg);
}

TEST(SampleContent, StaysSmall) {
    uintmax_t total = 0;
    // Counts everything below the feed folder, pictures and landing pages included, against a
    // limit of 786,432 bytes.
    for (const auto& entry : fs::recursive_directory_iterator(kFeedFolder))
        if (entry.is_regular_file()) total += entry.file_size();
    EXPECT_LT(total, 768u * 1024u);
}

}  // namespace
