/*
 * Stores string settings under hashed names with encrypted values. Writing encrypts and then
 * encodes as Base64, and reading undoes the two steps in reverse order.
 */
#include "base/encrypt_prefs.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/core/utf8.h"
#include "platform/crypto/base64.h"
#include "platform/crypto/md5.h"
#include "platform/crypto/triple_des.h"
#include "platform/storage/settings_store.h"

namespace {

// The name is the key's MD5 digest read as text. It must come out the same on every run, or values
// already saved are no longer found.
std::string EntryName(const std::string& key) {
    const std::array<uint8_t, 16> digest = engine::Md5(key);
    return engine::DecodeUtf8Lossy(
        std::string_view(reinterpret_cast<const char*>(digest.data()), digest.size()));
}

const std::array<uint8_t, 16>& CipherKey() {
    // Hashed once, on first use, then shared by all calls.
    static const std::array<uint8_t, 16> key = engine::Md5(EncryptPrefs::DEFAULT_ENCRYPT_KEY);
    return key;
}

}  // namespace

void EncryptPrefs::SetString(const std::string& key, const std::string& value) {
    m_store.SetString(EntryName(key), engine::Base64Encode(engine::TripleDesEcbEncrypt(CipherKey(), value)));
    m_store.Save();
}

std::optional<std::string> EncryptPrefs::GetString(const std::string& key) const {
    const std::optional<std::string> stored = m_store.GetString(EntryName(key));
    if (!stored) return std::nullopt;
    const std::optional<std::string> cipher = engine::Base64Decode(*stored);
    // Undecodable or undecryptable data gives the same empty result as a missing entry.
    if (!cipher) return std::nullopt;
    const std::optional<std::string> plain = engine::TripleDesEcbDecrypt(CipherKey(), *cipher);
    if (!plain) return std::nullopt;
    return engine::DecodeUtf8Lossy(*plain);
}

void EncryptPrefs::DeleteKey(const std::string& key) {
    const std::string name = EntryName(key);
    // An absent key returns early, without a needless save.
    if (!m_store.HasKey(name)) return;
    m_store.DeleteKey(name);
    m_store.Save();
}
