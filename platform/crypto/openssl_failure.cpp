/*
 * Prints the failed operation and OpenSSL's own queued errors to stderr, then aborts without
 * unwinding.
 */
#include "platform/crypto/private/openssl_failure.h"

#include <openssl/err.h>

#include <cstdio>
#include <cstdlib>

namespace engine {

void AbortOnOpenSslFailure(const char* operation) {
    std::fprintf(stderr, "OpenSSL failed: %s\n", operation);
    ERR_print_errors_fp(stderr);
    std::abort();
}

}  // namespace engine
