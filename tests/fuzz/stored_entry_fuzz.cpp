// Fuzzes the encrypted store's entries: the Base64 text an entry holds, the Triple DES cipher text inside
// it, and the keys and values the game hands to it. The first byte says which of the three the rest is.
// Build with clang: cmake --preset fuzz && cmake --build --preset fuzz, then run stored_entry_fuzz.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/encrypt_prefs.h"
#include "base/stored_entry_names.h"
#include "fuzz/fuzz_folder.h"
#include "platform/core/utf8.h"
#include "platform/crypto/base64.h"
#include "platform/crypto/md5.h"
#include "platform/crypto/triple_des.h"
#include "platform/storage/settings_store.h"

namespace {

const std::array<uint8_t, 16> kCipherKey = engine::Md5(EncryptPrefs::DEFAULT_ENCRYPT_KEY);

bool IsUtf8(std::string_view text) {
    return engine::DecodeUtf8Lossy(text) == text;
}

// The decoders take back only what the encoders make, so whatever they accept encodes to itself again.
void CheckDecoders(std::string_view text, std::string_view cipher) {
    if (const auto bytes = engine::Base64Decode(text); bytes && engine::Base64Encode(*bytes) != text)
        __builtin_trap();
    if (const auto plain = engine::TripleDesEcbDecrypt(kCipherKey, cipher);
        plain && engine::TripleDesEcbEncrypt(kCipherKey, *plain) != cipher)
        __builtin_trap();
}

// An entry as a damaged or edited file may hold it: what reads back is text, and stores as itself.
void CheckStoredText(const std::string& text) {
    engine::SettingsStore store(fuzz_support::FuzzFolder::Path() / "settings.json");
    EncryptPrefs prefs(store);
    store.SetString(test_support::kBestScoreEntry, text);
    const auto value = prefs.GetString("BEST_SCORE");
    if (!value) return;
    if (!IsUtf8(*value)) __builtin_trap();
    prefs.SetString("BEST_SCORE", *value);
    if (prefs.GetString("BEST_SCORE") != value) __builtin_trap();
}

// A key and a value of the game: the value reads back under that key as the text it was.
void CheckRoundTrip(std::string_view bytes) {
    const size_t split = bytes.find('\0');
    const std::string key(bytes.substr(0, split));
    const std::string value(split == std::string_view::npos ? std::string_view() : bytes.substr(split + 1));
    if (engine::TripleDesEcbDecrypt(kCipherKey, engine::TripleDesEcbEncrypt(kCipherKey, value)) != value)
        __builtin_trap();

    engine::SettingsStore store(fuzz_support::FuzzFolder::Path() / "settings.json");
    EncryptPrefs prefs(store);
    prefs.SetString(key, value);
    if (prefs.GetString(key) != engine::DecodeUtf8Lossy(value)) __builtin_trap();
    prefs.DeleteKey(key);
    if (prefs.GetString(key)) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    fuzz_support::FuzzFolder::Clear();
    const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 3) {
        case 0:  // the entry's text as the file holds it
            CheckDecoders(rest, rest);
            CheckStoredText(rest);
            break;
        case 1:  // the cipher text inside a well-formed entry
            CheckDecoders(engine::Base64Encode(rest), rest);
            CheckStoredText(engine::Base64Encode(rest));
            break;
        default:
            CheckRoundTrip(rest);
            break;
    }
    return 0;
}
