#include "platform/crypto/triple_des.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <memory>

#include "platform/crypto/private/openssl_failure.h"
#include "platform/crypto/private/openssl_methods.h"

namespace engine {

namespace {

constexpr size_t kBlockSize = 8;

struct CipherContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter>;

CipherContext NewContext(const std::array<uint8_t, 16>& key, bool encrypt) {
    const EVP_CIPHER* cipher = DesEdeEcbMethod();
    CipherContext context(EVP_CIPHER_CTX_new());
    // OpenSSL pads with PKCS#7 by default.
    if (!cipher || !context ||
        EVP_CipherInit_ex(context.get(), cipher, nullptr, key.data(), nullptr, encrypt ? 1 : 0) != 1) {
        AbortOnOpenSslFailure("DES-EDE-ECB init");
    }
    return context;
}

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}
unsigned char* Bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

}  // namespace

std::string TripleDesEcbEncrypt(const std::array<uint8_t, 16>& key, std::string_view plain) {
    CipherContext context = NewContext(key, true);
    std::string cipher(plain.size() + kBlockSize, '\0');
    int written = 0;
    int final_written = 0;
    if (EVP_CipherUpdate(context.get(), Bytes(cipher), &written, Bytes(plain), int(plain.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), Bytes(cipher) + written, &final_written) != 1) {
        AbortOnOpenSslFailure("DES-EDE-ECB encrypt");
    }
    cipher.resize(size_t(written) + size_t(final_written));
    return cipher;
}

std::optional<std::string> TripleDesEcbDecrypt(const std::array<uint8_t, 16>& key, std::string_view cipher) {
    if (cipher.empty() || cipher.size() % kBlockSize != 0) return std::nullopt;
    CipherContext context = NewContext(key, false);
    std::string plain(cipher.size() + kBlockSize, '\0');
    int written = 0;
    int final_written = 0;
    if (EVP_CipherUpdate(context.get(), Bytes(plain), &written, Bytes(cipher), int(cipher.size())) != 1) {
        AbortOnOpenSslFailure("DES-EDE-ECB decrypt");
    }
    // The final step checks the padding; failing here means the input was not ours.
    if (EVP_CipherFinal_ex(context.get(), Bytes(plain) + written, &final_written) != 1) {
        ERR_clear_error();
        return std::nullopt;
    }
    plain.resize(size_t(written) + size_t(final_written));
    return plain;
}

}  // namespace engine
