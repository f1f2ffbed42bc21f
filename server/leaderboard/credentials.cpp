/*
 * Makes player ids, secrets and salts from OpenSSL's random bytes, and hashes and checks secrets
 * with SHA-256. Random values and digests alike leave through Hex, so they share one lower-case
 * form and hashes can be compared as text. When OpenSSL fails, an exception is thrown and no value
 * is returned.
 */
#include "server/leaderboard/credentials.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <stdexcept>

namespace leaderboard {

namespace {

// Two digits stand for one byte: 32 digits need 16 random bytes, and 64 need 32.
constexpr size_t kPlayerIdBytes = kPlayerIdDigits / 2;
constexpr size_t kSecretBytes = kSecretDigits / 2;
constexpr size_t kSaltBytes = 16;

std::string Hex(const unsigned char* bytes, size_t count) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text(count * 2, '0');
    for (size_t i = 0; i < count; ++i) {
        // The high half comes first: byte 0xA7 becomes "a7".
        text[2 * i] = kDigits[bytes[i] >> 4];
        text[2 * i + 1] = kDigits[bytes[i] & 0xF];
    }
    return text;
}

// A server without randomness must not hand out guessable secrets: it stops serving instead.
std::string RandomHex(size_t bytes) {
    std::array<unsigned char, 64> buffer{};
    // The size is tested first, so RAND_bytes cannot write past the buffer; the largest request
    // here is 32 bytes.
    if (bytes > buffer.size() || RAND_bytes(buffer.data(), int(bytes)) != 1)
        throw std::runtime_error("no random bytes from the system");
    return Hex(buffer.data(), bytes);
}

std::string Digest(std::string_view salt, std::string_view secret) {
    // The salt goes in as its hexadecimal text, not as raw bytes; changing that would make the
    // hashes already stored stop matching.
    const std::string input = std::string(salt) + std::string(secret);
    return Sha256Hex(input);
}

}  // namespace

std::string NewPlayerId() {
    return RandomHex(kPlayerIdBytes);
}

std::string NewSecret() {
    return RandomHex(kSecretBytes);
}

StoredSecret HashSecret(std::string_view secret) {
    StoredSecret stored;
    stored.salt = RandomHex(kSaltBytes);
    stored.hash = Digest(stored.salt, secret);
    return stored;
}

bool SecretMatches(const StoredSecret& stored, std::string_view secret) {
    const std::string hash = Digest(stored.salt, secret);
    // CRYPTO_memcmp reads the same count from both sides, so the sizes must agree first.
    return hash.size() == stored.hash.size() &&
           CRYPTO_memcmp(hash.data(), stored.hash.data(), hash.size()) == 0;
}

std::string Sha256Hex(std::string_view bytes) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("SHA-256 failed");
    return Hex(digest.data(), length);
}

bool IsHexOfLength(std::string_view text, size_t digits) {
    if (text.size() != digits) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

}  // namespace leaderboard
