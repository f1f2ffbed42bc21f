/*
 * Converts between a Basic Authorization header and a player's credentials, in both directions;
 * parsing gives nothing at the first step that does not fit.
 */
#include "server/leaderboard/authorization.h"

#include "platform/crypto/base64.h"
#include "server/leaderboard/credentials.h"

namespace leaderboard {

namespace {

constexpr std::string_view kScheme = "Basic ";

}  // namespace

std::optional<Credentials> ParseAuthorization(std::string_view header) {
    // The match is exact, case included: "basic " is refused.
    if (!header.starts_with(kScheme)) return std::nullopt;
    const std::optional<std::string> pair = engine::Base64Decode(header.substr(kScheme.size()));
    if (!pair) return std::nullopt;
    // The first colon splits the pair; a further one would land in the secret and fail the
    // hexadecimal check below.
    const size_t colon = pair->find(':');
    if (colon == std::string::npos) return std::nullopt;
    Credentials credentials{pair->substr(0, colon), pair->substr(colon + 1)};
    if (!IsHexOfLength(credentials.player, kPlayerIdDigits) ||
        !IsHexOfLength(credentials.secret, kSecretDigits))
        return std::nullopt;
    return credentials;
}

std::string AuthorizationHeader(const Credentials& credentials) {
    return std::string(kScheme) + engine::Base64Encode(credentials.player + ":" + credentials.secret);
}

}  // namespace leaderboard
