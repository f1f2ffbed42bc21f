#include "platform/crypto/internal/openssl_setup.h"

#include <openssl/crypto.h>

#include <mutex>

namespace engine {

void SetUpOpenSsl() {
    static std::once_flag once;
    std::call_once(once, [] { OPENSSL_init_crypto(OPENSSL_INIT_NO_ATEXIT, nullptr); });
}

}  // namespace engine
