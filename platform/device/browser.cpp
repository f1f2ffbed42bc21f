#include "platform/device/browser.h"

#include "platform/core/log.h"
#include "platform/net/web_address.h"

namespace engine {

bool Browser::OpenURL(const std::string& url) {
    if (!IsWebAddress(url)) {
        LogWarning("Refused to open a page that is not an http or https address: " + url);
        return false;
    }
    if (!Show(url)) return false;
    m_openedUrls.push_back(url);
    return true;
}

}  // namespace engine
