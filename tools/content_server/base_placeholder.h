#pragma once
#include <string>
#include <string_view>

namespace content_server {

/// Stands for the server's content base address in stored feeds, so a feed can name full image and page
/// addresses without knowing the port the server will get.
inline constexpr std::string_view kBasePlaceholder = "{{BASE}}";

/// "http://127.0.0.1:PORT/cdn/html5-common/": the address the game's feeds and images are under.
std::string ContentBaseAddress(int port);

/// The text with every kBasePlaceholder replaced by `baseAddress`.
std::string SubstituteBase(std::string_view text, std::string_view baseAddress);

}  // namespace content_server
