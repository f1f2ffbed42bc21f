#include "screens/share/share_manager.h"

#include <cstdio>

#include "base/instance.h"
#include "platform/device/browser.h"
#include "platform/device/clipboard.h"
#include "platform/device/device_calendar.h"
#include "platform/device/local_date.h"
#include "platform/native/share_plugin.h"
#include "platform/runtime/engine.h"
#include "platform/storage/data_folder.h"

ShareManager::~ShareManager() {
    ForgetInstance(*this);
}

ShareManager& ShareManager::Instance() {
    return FindOrCreateInstance<ShareManager>("ShareManager", true);
}

bool ShareManager::SharePost(SocialType type, const std::string& message, const std::string& url,
                             const std::string& imageName) {
    // Without a picture the plugin gets the folder itself, as a plain path join gives it.
    const std::filesystem::path& folder = engine().dataFolder().path();
    const std::string imagePath = imageName.empty() ? folder.string() : (folder / imageName).string();
    return SharePostForAndroid(type, message, url, imagePath);
}

// The phone's plugin is a Java class; this build talks to the engine's stand-in for it, which takes
// the same five arguments as its static "CallSharePost".
bool ShareManager::SharePostForAndroid(SocialType type, const std::string& message, const std::string& url,
                                       const std::string& imagePath) {
    return engine().sharePlugin().CallSharePost({.target = int32_t(type),
                                                 .message = message,
                                                 .link = url,
                                                 .imagePath = imagePath,
                                                 .appId = FACEBOOK_ID});
}

ShareManager::DesktopShare ShareManager::ShareOnDesktop(const std::string& message, const std::string& url,
                                                        const std::string& imageName,
                                                        std::string_view scoreText) {
    DesktopShare done;
    const bool hasLink = url.empty() || message.find(url) != std::string::npos;
    done.copied = engine().clipboard().SetText(hasLink ? message : message + "\n" + url);
    if (imageName.empty()) return done;
    // One copy of a few hundred kilobytes, on a button press: quick enough to make on the spot.
    const std::filesystem::path& folder = engine().dataFolder().path();
    const std::filesystem::path pictures = folder / PICTURES_FOLDER;
    // The picture the game drew, never a file elsewhere that a link in its place points to.
    const std::optional<std::vector<uint8_t>> bytes =
        engine::ReadFile(folder / imageName, engine::Links::Refuse);
    done.picturePath = pictures / KeptPictureName(scoreText, engine().calendar().Today());
    const bool kept = bytes && engine::EnsureFolder(pictures) &&
                      engine::WriteFileAtomically(done.picturePath, *bytes, engine::FileAccess::UserDefault);
    if (!kept)
        done.picture = DesktopShare::Picture::Failed;
    else if (engine().browser().OfferDownload(done.picturePath))
        done.picture = DesktopShare::Picture::Downloaded;
    else
        done.picture = DesktopShare::Picture::Kept;
    return done;
}

std::string ShareManager::KeptPictureName(std::string_view scoreText, const engine::LocalDate& date) {
    std::string digits;
    for (char c : scoreText)
        if (c >= '0' && c <= '9' && digits.size() < 10) digits += c;
    char day[16];
    std::snprintf(day, sizeof day, "%04d-%02d-%02d", date.year, date.month, date.day);
    return "pello-" + (digits.empty() ? "" : digits + "-") + day + ".png";
}
