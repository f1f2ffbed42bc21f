#pragma once
#include <cstddef>
#include <string>

#include "platform/net/private/tcp_connection.h"
#include "platform/net/private/tls_library.h"

namespace engine {

/// TLS over a connected socket, driven without waiting: the handshake verifies the peer's chain against
/// the context's trust store and its name (or address in numbers) against the host asked for.
class TlsSession {
public:
    TlsSession(const TlsLibrary& tls, SSL_CTX* context, int socket, const std::string& host);
    ~TlsSession();
    TlsSession(const TlsSession&) = delete;
    TlsSession& operator=(const TlsSession&) = delete;

    enum class Progress { Handshaking, Ready, Failed };
    Progress Handshake();
    IoResult Read(char* buffer, size_t size, size_t& moved);
    IoResult Write(const char* data, size_t size, size_t& moved);
    const std::string& failure() const { return m_failure; }

private:
    // What a failed call's error is, in OpenSSL's words.
    std::string ErrorText(int result, int error);

    const TlsLibrary& m_tls;
    SSL* m_ssl = nullptr;
    std::string m_failure;
};

}  // namespace engine
