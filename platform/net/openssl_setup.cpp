#include "platform/net/private/openssl_setup.h"

#include <openssl/crypto.h>

namespace engine {

void SetUpCurlsOpenSsl(const SharedLibrary& curlLibrary) {
    // The game does not link libcrypto: the function comes from the one libcurl loaded, found among
    // libcurl's own dependencies. OpenSSL's first set-up decides about the exit handler for good.
    decltype(&OPENSSL_init_crypto) initCrypto = nullptr;
    if (curlLibrary.Find("OPENSSL_init_crypto", initCrypto))
        initCrypto(OPENSSL_INIT_NO_ATEXIT | OPENSSL_INIT_LOAD_CONFIG, nullptr);
}

}  // namespace engine
