#include "tools/make_content/sample_content.h"

#include <cstdio>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/storage/data_folder.h"
#include "platform/storage/jpeg.h"
#include "platform/storage/png.h"
#include "tools/content_server/base_placeholder.h"
#include "tools/make_content/promo_pictures.h"
#include "tools/make_content/promoted_games.h"

namespace make_content {

namespace fs = std::filesystem;
using nlohmann::ordered_json;

namespace {

constexpr const char* kFeedFolder = "cdn/html5-common";

enum class Format { Png, Jpeg };

/// One banner of a banner feed.
struct BannerEntry {
    // Refers to a game's static record, so copies of the entry stay valid.
    const PromotedGame& game;
    bool isActive;
};

// The list: this game second, so it is skipped as itself; the last entry, which the list never shows,
// is a real game too.
std::vector<const PromotedGame*> ListedGames() {
    return {&StarFisher(), &Pello(), &GenieRush(), &LanternDrift(), &PebblePop(), &OrbitBakery()};
}

// The popup: this game is active but never chosen as itself; one entry is switched off.
std::vector<BannerEntry> PopupBanners() {
    return {{Pello(), true}, {GenieRush(), true}, {StarFisher(), true}, {LanternDrift(), false}};
}
// Popup pictures are opaque and served as JPEG, which the game caches as PNG like any other picture.
constexpr Format kPopupFormat = Format::Jpeg;

// The bottom banner, like the popup: this game is active but never chosen as itself; one entry is off.
std::vector<BannerEntry> BottomBanners() {
    // An entry with false is still drawn and written to the feed, marked inactive.
    return {{GenieRush(), true}, {Pello(), true}, {PebblePop(), false}};
}

// The placeholder stands for an address that ends in a slash, so paths are joined to it directly,
// as in {{BASE}}ourgames/pello.png.
std::string Base() {
    return std::string(content_server::kBasePlaceholder);
}

std::string LandingPage(const PromotedGame& game) {
    return "games/" + game.id + ".html";
}

std::string PictureFile(const std::string& folder, const PromotedGame& game, Format format) {
    return folder + "/" + game.id + (format == Format::Png ? ".png" : ".jpg");
}

std::string HexColour(engine::Color c) {
    // Seven characters and the closing zero. A channel of 0.5 gives 127.5 + 0.5 = 128, written as
    // 80.
    char text[8];
    // The channels lie in 0..1, so adding a half and truncating rounds correctly.
    // NOLINTBEGIN(bugprone-incorrect-roundings)
    std::snprintf(text, sizeof(text), "#%02x%02x%02x", int(c.r * 255 + 0.5f), int(c.g * 255 + 0.5f),
                  int(c.b * 255 + 0.5f));
    // NOLINTEND(bugprone-incorrect-roundings)
    return text;
}

/// Writes the content's files, each under the feed folder, and tells of each one written.
class ContentWriter {
public:
    // The root's own links are resolved: the folders made below it must be reached without any.
    ContentWriter(const fs::path& root, const std::function<void(const std::string&, size_t)>& written)
        : m_root(Resolved(root)), m_written(written) {}

    bool Text(const std::string& file, const std::string& text) {
        const fs::path path = PathOf(file);
        return Written(file,
                       engine::WriteFileAtomically(path, std::vector<uint8_t>(text.begin(), text.end())));
    }
    bool Json(const std::string& file, const ordered_json& json) { return Text(file, json.dump(2) + "\n"); }
    // The format must be the one that gave `file` its extension; the two are not compared here.
    bool Picture(const std::string& file, const engine::Image& image, Format format) {
        const fs::path path = PathOf(file);
        return Written(
            file, format == Format::Png ? engine::SavePng(image, path) : engine::SaveJpeg(image, path, 80));
    }

private:
    static fs::path Resolved(const fs::path& root) {
        std::error_code error;
        fs::path real = fs::weakly_canonical(root, error);
        return error ? root : real;
    }
    /// The file's path, its folder made if need be.
    fs::path PathOf(const std::string& file) const {
        fs::path path = m_root / kFeedFolder / file;
        engine::EnsureFolder(path.parent_path());
        return path;
    }
    bool Written(const std::string& file, bool written) {
        if (!written) return false;
        const std::string relative = std::string(kFeedFolder) + "/" + file;
        std::error_code ignored;
        m_written(relative, size_t(fs::file_size(m_root / relative, ignored)));
        return true;
    }

    fs::path m_root;
    const std::function<void(const std::string&, size_t)>& m_written;
};

// The picture is reached through ../ because pages lie in games/ and icons in the sibling folder
// ourgames/. With a relative link the page needs no base address filled in.
std::string LandingPageHtml(const PromotedGame& game) {
    return "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>" +
           game.name +
           "</title>\n</head>\n<body style=\"margin:0;padding:48px 16px;text-align:center;"
           "font-family:sans-serif;color:#fff;background:linear-gradient(" +
           HexColour(game.skyTop) + "," + HexColour(game.skyBottom) +
           ");min-height:100vh\">\n<img src=\"../" + PictureFile("ourgames", game, Format::Png) +
           "\" width=\"180\" height=\"180\" alt=\"\">\n<h1>" + game.name + "</h1>\n<p>" + game.description +
           "</p>\n</body>\n</html>\n";
}

}  // namespace

bool WriteSampleContent(const fs::path& contentRoot,
                        const std::function<void(const std::string& file, size_t bytes)>& written) {
    ContentWriter out(contentRoot, written);

    ordered_json games = ordered_json::array();
    for (const PromotedGame* game : ListedGames()) {
        const std::string icon = PictureFile("ourgames", *game, Format::Png);
        if (!out.Picture(icon, MakeIcon(*game), Format::Png)) return false;
        if (!out.Text(LandingPage(*game), LandingPageHtml(*game))) return false;
        games.push_back({{"name", game->name},
                         {"imagePath", Base() + icon},
                         {"description", game->description},
                         {"rewardCoin", game->rewardCoin},
                         {"landingPageURL", Base() + LandingPage(*game)},
                         {"iosBundleID", game->iosBundleID},
                         {"aosBundleID", game->aosBundleID}});
    }
    if (!out.Json("ourgames.json", {{"games", games}})) return false;

    ordered_json popups = ordered_json::array();
    for (const BannerEntry& entry : PopupBanners()) {
        const std::string picture = PictureFile("gamebanner", entry.game, kPopupFormat);
        if (!out.Picture(picture, MakePopupBanner(entry.game), kPopupFormat)) return false;
        popups.push_back({{"name", entry.game.name},
                          {"isActive", entry.isActive},
                          {"imagePath", picture},
                          {"landingPageURL", Base() + LandingPage(entry.game)},
                          {"iosBundleID", entry.game.iosBundleID},
                          {"aosBundleID", entry.game.aosBundleID}});
    }
    if (!out.Json("GameBanner.json", {{"games", popups}, {"isActive", true}})) return false;

    ordered_json bottoms = ordered_json::array();
    for (const BannerEntry& entry : BottomBanners()) {
        const std::string picture = PictureFile("ourgamesbanner", entry.game, Format::Png);
        if (!out.Picture(picture, MakeBottomBanner(entry.game), Format::Png)) return false;
        bottoms.push_back({{"name", entry.game.name},
                           {"isActive", entry.isActive},
                           {"imagePath", picture},
                           {"landingPageURL", Base() + LandingPage(entry.game)},
                           {"iosBundleID", entry.game.iosBundleID},
                           {"aosBundleID", entry.game.aosBundleID}});
    }
    return out.Json("ourgames_banner.json", {{"banners", bottoms}, {"isActive", true}});
}

}  // namespace make_content
