/*
 * Encrypts and decrypts whole strings by packing each 8 bytes into a big-endian integer, passing
 * it through TwoKeyTripleDes and writing it back in place. The key schedule is built once per
 * call, and calls share no state. Decryption checks the length first and the padding last.
 */
#include "platform/crypto/triple_des.h"

#include <algorithm>

#include "platform/crypto/private/des.h"

namespace engine {

// ECB: each 8-byte block on its own, padded as PKCS#7 (RFC 5652, section 6.3) does: 1 to 8 bytes, each
// holding their count.
namespace {

constexpr size_t kBlockSize = 8;

uint64_t LoadBlock(const char* bytes) {
    uint64_t block = 0;
    // Without the cast, a negative char would sign-extend over the bytes already shifted in.
    for (size_t i = 0; i < kBlockSize; ++i) block = block << 8 | uint8_t(bytes[i]);
    return block;
}

void StoreBlock(uint64_t block, char* bytes) {
    for (size_t i = 0; i < kBlockSize; ++i) bytes[i] = char(block >> (8 * (kBlockSize - 1 - i)));
}

}  // namespace

std::string TripleDesEcbEncrypt(const std::array<uint8_t, 16>& key, std::string_view plain) {
    const TwoKeyTripleDes des(key);
    const size_t padding = kBlockSize - plain.size() % kBlockSize;
    // Filled with the padding value first, so the copy leaves only the tail: 5 bytes leave three
    // 3s, 8 bytes leave eight 8s.
    std::string text(plain.size() + padding, char(padding));
    std::copy(plain.begin(), plain.end(), text.begin());
    for (size_t at = 0; at < text.size(); at += kBlockSize)
        StoreBlock(des.Encrypt(LoadBlock(text.data() + at)), text.data() + at);
    return text;
}

std::optional<std::string> TripleDesEcbDecrypt(const std::array<uint8_t, 16>& key, std::string_view cipher) {
    if (cipher.empty() || cipher.size() % kBlockSize != 0) return std::nullopt;
    const TwoKeyTripleDes des(key);
    std::string text(cipher);
    for (size_t at = 0; at < text.size(); at += kBlockSize)
        StoreBlock(des.Decrypt(LoadBlock(text.data() + at)), text.data() + at);
    // Anything but correct padding means the text was not ours.
    const size_t padding = uint8_t(text.back());
    // Bounding the count at 8 keeps the subtraction below from wrapping, as the text holds at
    // least one block.
    if (padding == 0 || padding > kBlockSize) return std::nullopt;
    for (size_t i = text.size() - padding; i < text.size(); ++i) {
        if (uint8_t(text[i]) != padding) return std::nullopt;
    }
    text.erase(text.size() - padding);
    return text;
}

}  // namespace engine
