#pragma once
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509_vfy.h>

namespace engine {

/// OpenSSL's TLS functions, from libssl loaded when the first https transfer is made: it brings libcrypto
/// and OpenSSL's one-time set-up, which an http-only session never pays for.
struct TlsLibrary {
    decltype(&TLS_client_method) client_method;
    decltype(&SSL_CTX_new) ctx_new;
    decltype(&SSL_CTX_free) ctx_free;
    decltype(&SSL_CTX_set_verify) ctx_set_verify;
    decltype(&SSL_CTX_set_default_verify_paths) ctx_set_default_verify_paths;
    decltype(&SSL_CTX_ctrl) ctx_ctrl;  // the lowest version, the write modes
    decltype(&SSL_CTX_set_options) ctx_set_options;
    decltype(&SSL_new) ssl_new;
    decltype(&SSL_free) ssl_free;
    decltype(&SSL_set_fd) set_fd;
    decltype(&SSL_ctrl) ctrl;  // the server's name (SNI)
    decltype(&SSL_set1_host) set1_host;
    decltype(&SSL_get0_param) get0_param;
    decltype(&SSL_connect) connect;
    decltype(&SSL_read) read;
    decltype(&SSL_write) write;
    decltype(&SSL_get_error) get_error;
    decltype(&SSL_get_verify_result) get_verify_result;
    // libcrypto's, found through libssl, which brought it in.
    decltype(&ERR_get_error) err_get_error;
    decltype(&ERR_clear_error) err_clear_error;
    decltype(&ERR_error_string_n) err_error_string_n;
    decltype(&X509_verify_cert_error_string) verify_cert_error_string;
    decltype(&X509_VERIFY_PARAM_set1_ip_asc) param_set1_ip_asc;

    /// Loads and sets up libssl, once, and returns it; null where it cannot be loaded (logged). Blocks
    /// while another thread loads it.
    static const TlsLibrary* Load();
};

}  // namespace engine
