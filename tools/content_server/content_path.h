#pragma once
#include <filesystem>
#include <optional>
#include <string_view>

namespace content_server {

/// The regular file that a request path (decoded, from the URL) names inside the served folder, with
/// every link resolved; nullopt when there is none or when the path would lead outside the folder:
/// through "." or ".." pieces, or through a symbolic link that points out of it.
/// `root` must be the served folder's canonical path.
std::optional<std::filesystem::path> ResolveContentPath(const std::filesystem::path& root,
                                                        std::string_view requestPath);

}  // namespace content_server
