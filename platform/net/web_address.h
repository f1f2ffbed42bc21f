#pragma once
#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

/// True for an "http://" or "https://" address (scheme in any case) with a host, and without spaces or
/// control characters: the only addresses we fetch from the network or hand to the browser.
bool IsWebAddress(std::string_view url);

/// The local path of a "file:///" address: everything after "file://", taken as is (the game builds
/// these addresses from its own folders, unescaped). Nullopt for any other address or a path with a NUL.
std::optional<std::filesystem::path> FileAddressPath(std::string_view url);

}  // namespace engine
