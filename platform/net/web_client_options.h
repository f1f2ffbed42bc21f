#pragma once
#include <chrono>
#include <cstddef>

#include "platform/net/image_header.h"

namespace engine {

/// The limits every network request of a WebClient keeps: whatever a server does, a transfer ends.
/// They run on the wall clock and are generous: a caller that waits on its own clock (game time, which a
/// pause or slow frames stretch) gives up first, and these only end what nobody waits for any more.
struct WebClientOptions {
    /// The longest a whole transfer may take, redirects included.
    std::chrono::milliseconds timeout{60'000};
    /// A transfer slower than `stallBytesPerSecond` for this long has stalled and is ended.
    std::chrono::seconds stallTime{30};
    long stallBytesPerSecond = 1;
    /// Redirects followed, each only to http or https.
    long maxRedirects = 5;
    /// The largest side of a picture that is decoded.
    int maxImageSide = kMaxImageSide;
};

/// The usual body caps: a text answer (a JSON feed), a picture.
inline constexpr size_t kTextBodyLimit = size_t(1) << 20;
inline constexpr size_t kImageBodyLimit = size_t(8) << 20;

}  // namespace engine
