#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace leaderboard {

struct Credentials {
    std::string player;
    std::string secret;
};

/// The player id and secret of an "Authorization: Basic base64(player:secret)" header, when the header
/// is one and both are of the form the server hands out; nothing otherwise.
std::optional<Credentials> ParseAuthorization(std::string_view header);

/// The header for these credentials, as a client sends it.
std::string AuthorizationHeader(const Credentials& credentials);

}  // namespace leaderboard
