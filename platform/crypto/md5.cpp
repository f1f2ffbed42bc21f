#include "platform/crypto/md5.h"

#include <openssl/evp.h>

#include "platform/crypto/private/openssl_failure.h"
#include "platform/crypto/private/openssl_methods.h"

namespace engine {

std::array<uint8_t, 16> Md5(std::string_view bytes) {
    std::array<uint8_t, 16> digest{};
    unsigned int length = 0;
    const EVP_MD* md5 = Md5Method();
    if (!md5 || EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, md5, nullptr) != 1 ||
        length != digest.size()) {
        AbortOnOpenSslFailure("MD5");
    }
    return digest;
}

}  // namespace engine
