#include "platform/net/private/tls_library.h"

#include <dlfcn.h>

#include <mutex>
#include <string>

#include "platform/core/log.h"

namespace engine {

namespace {

template <class Function>
bool Find(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

bool Open(TlsLibrary& tls) {
    // The soname of the headers the calls were compiled with.
    void* library = dlopen("libssl.so.3", RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        LogWarning(std::string("no TLS: ") + dlerror());
        return false;
    }
    decltype(&OPENSSL_init_ssl) initSsl = nullptr;
    const bool found =
        Find(library, "OPENSSL_init_ssl", initSsl) && Find(library, "TLS_client_method", tls.client_method) &&
        Find(library, "SSL_CTX_new", tls.ctx_new) && Find(library, "SSL_CTX_free", tls.ctx_free) &&
        Find(library, "SSL_CTX_set_verify", tls.ctx_set_verify) &&
        Find(library, "SSL_CTX_set_default_verify_paths", tls.ctx_set_default_verify_paths) &&
        Find(library, "SSL_CTX_ctrl", tls.ctx_ctrl) &&
        Find(library, "SSL_CTX_set_options", tls.ctx_set_options) && Find(library, "SSL_new", tls.ssl_new) &&
        Find(library, "SSL_free", tls.ssl_free) && Find(library, "SSL_set_fd", tls.set_fd) &&
        Find(library, "SSL_ctrl", tls.ctrl) && Find(library, "SSL_set1_host", tls.set1_host) &&
        Find(library, "SSL_get0_param", tls.get0_param) && Find(library, "SSL_connect", tls.connect) &&
        Find(library, "SSL_read", tls.read) && Find(library, "SSL_write", tls.write) &&
        Find(library, "SSL_get_error", tls.get_error) &&
        Find(library, "SSL_get_verify_result", tls.get_verify_result) &&
        Find(library, "ERR_get_error", tls.err_get_error) &&
        Find(library, "ERR_clear_error", tls.err_clear_error) &&
        Find(library, "ERR_error_string_n", tls.err_error_string_n) &&
        Find(library, "X509_verify_cert_error_string", tls.verify_cert_error_string) &&
        Find(library, "X509_VERIFY_PARAM_set1_ip_asc", tls.param_set1_ip_asc);
    // Without the exit handler, which would tear OpenSSL down while a thread may still use it (this one,
    // when the game quits meanwhile): the process's end frees what it holds anyway.
    if (!found || !initSsl(OPENSSL_INIT_NO_ATEXIT | OPENSSL_INIT_LOAD_CONFIG, nullptr)) {
        LogWarning("no TLS: libssl could not be set up");
        return false;
    }
    return true;  // kept loaded for the rest of the process, as a linked library would be
}

}  // namespace

const TlsLibrary* TlsLibrary::Load() {
    static TlsLibrary tls;
    static bool usable = false;
    static std::once_flag once;
    std::call_once(once, [] { usable = Open(tls); });
    return usable ? &tls : nullptr;
}

}  // namespace engine
