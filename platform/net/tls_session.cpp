/*
 * Drives one TLS client connection over a socket that is already connected and non-blocking. The
 * constructor ties the session to the socket and to the host to be verified; Handshake is then
 * called until it stops reporting Handshaking, and only after Ready may Read and Write be used.
 * Each of the three holds SIGPIPE back, clears OpenSSL's error queue, makes one call and sorts its
 * result into progress, a wait or a failure with text.
 */
#include "platform/net/private/tls_session.h"

#include <arpa/inet.h>
#include <pthread.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <system_error>

namespace engine {

namespace {

// OpenSSL writes to its socket with write(), which raises SIGPIPE on a connection the peer has closed
// and would end the game: the signal is held back on this thread during each call, and one that the call
// raised is taken, so that only the call fails.
class SigpipeHeldBack {
public:
    SigpipeHeldBack() {
        sigemptyset(&m_pipe);
        sigaddset(&m_pipe, SIGPIPE);
        // Asked before the signal is blocked: a SIGPIPE already pending is not this call's doing
        // and must be left for its owner.
        m_wasPending = Pending();
        pthread_sigmask(SIG_BLOCK, &m_pipe, &m_before);
    }
    ~SigpipeHeldBack() {
        // Has to come before the old mask is restored, or the pending signal would be delivered at
        // that moment. The zero timeout keeps sigtimedwait from waiting.
        if (!m_wasPending && Pending()) {
            const timespec none{};
            sigtimedwait(&m_pipe, nullptr, &none);
        }
        pthread_sigmask(SIG_SETMASK, &m_before, nullptr);
    }
    SigpipeHeldBack(const SigpipeHeldBack&) = delete;
    SigpipeHeldBack& operator=(const SigpipeHeldBack&) = delete;

private:
    static bool Pending() {
        sigset_t pending;
        sigpending(&pending);
        return sigismember(&pending, SIGPIPE) == 1;
    }
    sigset_t m_pipe;
    sigset_t m_before;
    bool m_wasPending = false;
};

bool IsNumericAddress(const std::string& host) {
    // Only scratch space: its 16 bytes have room for the 4 of an IPv4 address too, and the parsed
    // value is dropped.
    in6_addr address;
    return inet_pton(AF_INET, host.c_str(), &address) == 1 ||
           inet_pton(AF_INET6, host.c_str(), &address) == 1;
}

// OpenSSL's read and write take an int. A larger size is cut to INT_MAX, and `moved` tells the
// caller how far the call got.
int ChunkSize(size_t size) {
    return size > size_t(INT_MAX) ? INT_MAX : int(size);
}

}  // namespace

// Cannot return an error, so it leaves one in m_failure, which makes Handshake report Failed
// before it touches an m_ssl that may be null.
TlsSession::TlsSession(const TlsLibrary& tls, SSL_CTX* context, int socket, const std::string& host)
    : m_tls(tls), m_ssl(tls.ssl_new(context)) {
    bool ok = m_ssl && tls.set_fd(m_ssl, socket) == 1;
    if (ok && IsNumericAddress(host)) {
        // An address in numbers is checked against the certificate's addresses, and names no server.
        ok = tls.param_set1_ip_asc(tls.get0_param(m_ssl), host.c_str()) == 1;
    } else if (ok) {
        // set1_host sets the name the certificate must match; the second call sends that name to
        // the server, which may choose its certificate by it.
        ok = tls.set1_host(m_ssl, host.c_str()) == 1 &&
             tls.ctrl(m_ssl, SSL_CTRL_SET_TLSEXT_HOSTNAME, TLSEXT_NAMETYPE_host_name,
                      const_cast<char*>(host.c_str())) == 1;
    }
    if (!ok) m_failure = "TLS could not be set up for " + host;
}

TlsSession::~TlsSession() {
    if (m_ssl) m_tls.ssl_free(m_ssl);
}

TlsSession::Progress TlsSession::Handshake() {
    if (!m_failure.empty()) return Progress::Failed;
    const SigpipeHeldBack held;
    // get_error also looks at this thread's error queue, so an error left over from another
    // session would make a mere wait look like a failure.
    m_tls.err_clear_error();
    const int result = m_tls.connect(m_ssl);
    if (result == 1) return Progress::Ready;
    const int error = m_tls.get_error(m_ssl, result);
    if (error == SSL_ERROR_WANT_READ || error == SSL_ERROR_WANT_WRITE) return Progress::Handshaking;
    // A rejected certificate gets its own message, as the general handshake error would not say
    // what was wrong with it.
    const long verified = m_tls.get_verify_result(m_ssl);
    m_failure = verified != X509_V_OK
                    ? std::string("TLS peer verification failed: ") + m_tls.verify_cert_error_string(verified)
                    : "TLS handshake failed: " + ErrorText(result, error);
    return Progress::Failed;
}

IoResult TlsSession::Read(char* buffer, size_t size, size_t& moved) {
    moved = 0;
    const SigpipeHeldBack held;
    m_tls.err_clear_error();
    const int result = m_tls.read(m_ssl, buffer, ChunkSize(size));
    if (result > 0) {
        moved = size_t(result);
        return IoResult::Moved;
    }
    const int error = m_tls.get_error(m_ssl, result);
    if (error == SSL_ERROR_WANT_READ || error == SSL_ERROR_WANT_WRITE) return IoResult::Blocked;
    // The peer's TLS goodbye. With the option TlsContext sets, a connection closed without one is
    // reported this way too.
    if (error == SSL_ERROR_ZERO_RETURN) return IoResult::Closed;
    m_failure = "TLS read failed: " + ErrorText(result, error);
    return IoResult::Failed;
}

// After Blocked, the same data must be offered again, since OpenSSL may already have begun a
// record with it.
IoResult TlsSession::Write(const char* data, size_t size, size_t& moved) {
    moved = 0;
    const SigpipeHeldBack held;
    m_tls.err_clear_error();
    const int result = m_tls.write(m_ssl, data, ChunkSize(size));
    if (result > 0) {
        moved = size_t(result);
        return IoResult::Moved;
    }
    const int error = m_tls.get_error(m_ssl, result);
    if (error == SSL_ERROR_WANT_READ || error == SSL_ERROR_WANT_WRITE) return IoResult::Blocked;
    m_failure = "TLS write failed: " + ErrorText(result, error);
    return IoResult::Failed;
}

// Must run straight after the failed call, before anything else changes errno or the error queue.
// The queue's oldest entry comes first, then errno; with neither, the connection simply ended.
std::string TlsSession::ErrorText(int result, int error) {
    if (const unsigned long queued = m_tls.err_get_error()) {
        char text[256];
        m_tls.err_error_string_n(queued, text, sizeof text);
        return text;
    }
    if (error == SSL_ERROR_SYSCALL && result < 0 && errno != 0) return std::system_category().message(errno);
    return "the connection closed";
}

}  // namespace engine
