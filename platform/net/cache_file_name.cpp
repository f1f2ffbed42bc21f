/*
 * Derives a cache file's name from the last piece of a URL, falling back to an MD5 hex digest.
 */
#include "platform/net/cache_file_name.h"

#include <algorithm>

#include "platform/crypto/md5.h"

namespace engine {

namespace {

constexpr size_t kMaxNameBytes = 128;

bool IsSafeFileName(std::string_view name) {
    if (name.empty() || name == "." || name == ".." || name.size() > kMaxNameBytes) return false;
    return std::none_of(name.begin(), name.end(), [](char c) {
        // Unsigned, because where char is signed the UTF-8 bytes above 0x7F would be negative and
        // count as control characters.
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F || c == '\\';
    });
}

std::string HexDigest(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(32);
    for (uint8_t byte : Md5(bytes)) {
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 15];
    }
    return hex;
}

}  // namespace

std::string CacheFileName(std::string_view url) {
    const size_t slash = url.rfind('/');
    // "a/b.png" gives "b.png"; "a/" leaves an empty piece, which goes to the digest.
    const std::string_view piece = slash == std::string_view::npos ? url : url.substr(slash + 1);
    return IsSafeFileName(piece) ? std::string(piece) : HexDigest(piece);
}

}  // namespace engine
