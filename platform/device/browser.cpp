/*
 * Screens requests before a back end's Show or Offer sees them: addresses must pass IsWebAddress,
 * and files must be readable without following links.
 */
#include "platform/device/browser.h"

#include "platform/core/log.h"
#include "platform/net/web_address.h"
#include "platform/storage/data_folder.h"

namespace engine {

bool Browser::OpenURL(const std::string& url) {
    if (!IsWebAddress(url)) {
        LogWarning("Refused to open a page that is not an http or https address: " + url);
        return false;
    }
    if (!Show(url)) return false;
    // Recorded only after Show succeeds, so refused or failed addresses never reach openedUrls;
    // repeats are kept.
    m_openedUrls.push_back(url);
    return true;
}

bool Browser::OfferDownload(const std::filesystem::path& file) {
    if (!hasDownloads()) return false;
    const std::optional<std::vector<uint8_t>> bytes = ReadFile(file, Links::Refuse);
    if (!bytes) {
        LogWarning("Cannot offer " + file.string() + " for download: it cannot be read");
        return false;
    }
    return Offer(file.filename().string(), *bytes);
}

}  // namespace engine
