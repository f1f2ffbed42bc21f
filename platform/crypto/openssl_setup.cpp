#include "platform/crypto/internal/openssl_setup.h"

#include <openssl/crypto.h>

#include <mutex>

namespace engine {

void SetUpOpenSsl() {
    static std::once_flag once;
    // The system's configuration is read here too, once, as TLS will want it.
    std::call_once(once,
                   [] { OPENSSL_init_crypto(OPENSSL_INIT_NO_ATEXIT | OPENSSL_INIT_LOAD_CONFIG, nullptr); });
}

}  // namespace engine
