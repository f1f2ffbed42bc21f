#include "platform/crypto/internal/openssl_setup.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <mutex>

#include "platform/crypto/private/openssl_methods.h"

namespace engine {

namespace {

// OpenSSL looks an algorithm up in its providers on every call that names it by EVP_md5() and the like;
// fetched once here, on the set-up's thread, the saved settings' first reads find them ready.
EVP_MD* g_md5 = nullptr;
EVP_CIPHER* g_desEdeEcb = nullptr;

}  // namespace

void SetUpOpenSsl() {
    static std::once_flag once;
    // The system's configuration is read here too, once, as TLS will want it.
    std::call_once(once, [] {
        OPENSSL_init_crypto(OPENSSL_INIT_NO_ATEXIT | OPENSSL_INIT_LOAD_CONFIG, nullptr);
        g_md5 = EVP_MD_fetch(nullptr, "MD5", nullptr);
        g_desEdeEcb = EVP_CIPHER_fetch(nullptr, "DES-EDE-ECB", nullptr);
    });
}

const EVP_MD* Md5Method() {
    SetUpOpenSsl();
    return g_md5;
}

const EVP_CIPHER* DesEdeEcbMethod() {
    SetUpOpenSsl();
    return g_desEdeEcb;
}

}  // namespace engine
