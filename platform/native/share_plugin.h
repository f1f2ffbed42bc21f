#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

/// One share request, as the phone's share plugin takes it in its static "CallSharePost".
struct ShareRequest {
    int32_t target = 0;  // 0 Facebook, 1 Twitter, 2 the QUENZO messenger
    std::string message;
    std::string link;
    std::string imagePath;  // a file in the data folder, or the folder itself for no picture
    std::string appId;      // the social-network application identifier
};

/// Our stand-in for the maker's native share plugin. A desktop has no share sheet, so a request
/// shows nothing; it is recorded so that tests (and curious developers) can see what was sent.
class SharePlugin {
public:
    /// Hands a request over. False when the plugin is missing, as a phone without it would fail the
    /// call; such a request is not recorded.
    bool CallSharePost(ShareRequest request);

    /// A missing plugin makes every call fail (to exercise the failure path).
    void SetAvailable(bool available) { m_available = available; }
    int callCount() const { return m_callCount; }
    const std::optional<ShareRequest>& lastRequest() const { return m_lastRequest; }

private:
    bool m_available = true;
    int m_callCount = 0;
    std::optional<ShareRequest> m_lastRequest;
};

}  // namespace engine
