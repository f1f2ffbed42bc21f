#pragma once
#include <filesystem>
#include <string_view>

namespace content_server {

/// The Content-Type header for a served file, by its extension (any case); unknown kinds are sent as
/// plain bytes.
std::string_view ContentTypeFor(const std::filesystem::path& file);

}  // namespace content_server
