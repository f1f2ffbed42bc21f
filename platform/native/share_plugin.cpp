/*
 * Counts accepted share requests and keeps just the latest; when unavailable, it records nothing.
 */
#include "platform/native/share_plugin.h"

#include <utility>

namespace engine {

bool SharePlugin::CallSharePost(ShareRequest request) {
    if (!m_available) return false;
    ++m_callCount;
    m_lastRequest = std::move(request);
    return true;
}

}  // namespace engine
