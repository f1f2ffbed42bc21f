#pragma once
#include <filesystem>
#include <functional>
#include <string>

namespace make_content {

/// Writes the three promotion feeds, every picture they name and a landing page per game under
/// `contentRoot`/cdn/html5-common/, replacing what is there. Feeds name the server's address by the
/// content server's base placeholder. `written` hears of each file (path relative to `contentRoot`, size).
/// False as soon as a file cannot be written.
bool WriteSampleContent(const std::filesystem::path& contentRoot,
                        const std::function<void(const std::string& file, size_t bytes)>& written);

}  // namespace make_content
