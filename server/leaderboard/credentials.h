#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace leaderboard {

/// What the server keeps of a player's secret: a random salt and the SHA-256 digest of the salt followed
/// by the secret, both as lower-case hexadecimal. The secret itself is never stored.
struct StoredSecret {
    std::string salt;
    std::string hash;
    bool operator==(const StoredSecret&) const = default;
};

/// The lengths of a player id and of a secret, in hexadecimal digits.
inline constexpr size_t kPlayerIdDigits = 32;
inline constexpr size_t kSecretDigits = 64;

/// A new anonymous player id: 128 random bits as 32 lower-case hexadecimal digits.
std::string NewPlayerId();
/// A new secret: 256 random bits as 64 lower-case hexadecimal digits.
std::string NewSecret();
/// The secret salted afresh and hashed, for storing.
StoredSecret HashSecret(std::string_view secret);
/// Whether `secret` is the one `stored` was made from; takes the same time however much of it matches.
bool SecretMatches(const StoredSecret& stored, std::string_view secret);

/// The SHA-256 digest of the bytes as lower-case hexadecimal: how the server names a replay it has seen.
std::string Sha256Hex(std::string_view bytes);

/// Whether the text is a player id or a secret as these functions make them: `digits` lower-case
/// hexadecimal digits, nothing else.
bool IsHexOfLength(std::string_view text, size_t digits);

}  // namespace leaderboard
