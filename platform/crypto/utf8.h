#pragma once
#include <string>
#include <string_view>

namespace engine {

/// Decodes bytes as UTF-8 and returns valid UTF-8: every ill-formed sequence becomes U+FFFD, one per
/// maximal subpart (the Unicode and WHATWG recommended practice), so valid text comes back unchanged.
std::string DecodeUtf8Lossy(std::string_view bytes);

}  // namespace engine
