#pragma once
#include <openssl/evp.h>

namespace engine {

/// The algorithms the engine uses, fetched once with OpenSSL's set-up and kept for the process; null
/// where the providers have none.
const EVP_MD* Md5Method();
const EVP_CIPHER* DesEdeEcbMethod();

}  // namespace engine
