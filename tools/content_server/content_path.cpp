/*
 * Turns a decoded URL path into a file under the root in two stages: the pieces are checked as
 * text and appended, then the canonical result is compared with the root, which catches links.
 */
#include "tools/content_server/content_path.h"

#include <algorithm>
#include <system_error>

namespace content_server {

namespace fs = std::filesystem;

namespace {

// Compares whole path components, so /srv/data2 is not inside /srv/data; the root itself does not
// count either.
bool IsInside(const fs::path& root, const fs::path& file) {
    const auto [rootEnd, fileAt] = std::mismatch(root.begin(), root.end(), file.begin(), file.end());
    return rootEnd == root.end() && fileAt != file.end();
}

}  // namespace

std::optional<fs::path> ResolveContentPath(const fs::path& root, std::string_view requestPath) {
    if (!requestPath.starts_with('/') || requestPath.find('\0') != std::string_view::npos)
        return std::nullopt;
    fs::path candidate = root;
    size_t start = 1;
    while (start <= requestPath.size()) {
        size_t end = std::min(requestPath.find('/', start), requestPath.size());
        const std::string_view piece = requestPath.substr(start, end - start);
        if (piece == "." || piece == "..") return std::nullopt;
        // Drops empty pieces, so /a//b and /a/b name the same file.
        if (!piece.empty()) candidate /= piece;
        start = end + 1;
    }
    std::error_code error;
    const fs::path resolved = fs::canonical(candidate, error);
    if (error || !IsInside(root, resolved) || !fs::is_regular_file(resolved, error)) return std::nullopt;
    return resolved;
}

}  // namespace content_server
