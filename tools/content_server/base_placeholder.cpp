/*
 * Builds the loopback content address for a port and fills it into feed text in one left-to-right
 * pass.
 */
#include "tools/content_server/base_placeholder.h"

namespace content_server {

std::string ContentBaseAddress(int port) {
    return "http://127.0.0.1:" + std::to_string(port) + "/cdn/html5-common/";
}

std::string SubstituteBase(std::string_view text, std::string_view baseAddress) {
    std::string out;
    out.reserve(text.size());
    size_t from = 0;
    for (size_t at = text.find(kBasePlaceholder); at != std::string_view::npos;
         at = text.find(kBasePlaceholder, from)) {
        out.append(text.substr(from, at - from)).append(baseAddress);
        // Continues after the placeholder in the source text, so the inserted address is not
        // scanned again.
        from = at + kBasePlaceholder.size();
    }
    out.append(text.substr(from));
    return out;
}

}  // namespace content_server
