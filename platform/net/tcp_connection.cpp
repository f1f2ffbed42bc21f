/*
 * Makes a TCP connection on a non-blocking socket and moves bytes over it. Connect is called
 * repeatedly: it starts an attempt on the next address, checks without waiting whether it has
 * ended, and goes on to the following address when it failed. Read and Write are for use after it
 * has reported Connected, and turn errno into an IoResult, keeping the reason in m_failure.
 */
#include "platform/net/private/tcp_connection.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

namespace engine {

namespace {

std::string ErrorText(int error) {
    return std::system_category().message(error);
}

}  // namespace

TcpConnection::TcpConnection(std::vector<SocketAddress> addresses) : m_addresses(std::move(addresses)) {}

TcpConnection::~TcpConnection() {
    Close();
}

void TcpConnection::Close() {
    if (m_socket >= 0) ::close(m_socket);
    m_socket = -1;
}

// Starts an attempt on the first remaining address that allows one. m_next moves on before the
// attempt, so no address is tried twice.
bool TcpConnection::TryNextAddress() {
    while (m_next < m_addresses.size()) {
        const SocketAddress& address = m_addresses[m_next++];
        m_socket = ::socket(address.storage.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (m_socket < 0) {
            m_failure = ErrorText(errno);
            continue;
        }
        const int on = 1;
        ::setsockopt(m_socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);  // the request goes out whole
        if (::connect(m_socket, reinterpret_cast<const sockaddr*>(&address.storage), address.length) == 0 ||
            errno == EINPROGRESS)
            return true;
        m_failure = ErrorText(errno);
        Close();
    }
    return false;
}

TcpConnection::Progress TcpConnection::Connect() {
    if (m_connected) return Progress::Connected;
    for (;;) {
        if (m_socket < 0 && !TryNextAddress()) {
            // Only an empty address list gets here without a reason; otherwise the last attempt's
            // stays.
            if (m_failure.empty()) m_failure = "no address to connect to";
            return Progress::Failed;
        }
        pollfd writable{.fd = m_socket, .events = POLLOUT, .revents = 0};
        // A zero timeout only looks. The socket turns writable when the attempt ends either way,
        // so SO_ERROR then has to tell success from refusal.
        if (::poll(&writable, 1, 0) == 0) return Progress::Connecting;
        int error = 0;
        socklen_t length = sizeof error;
        if (::getsockopt(m_socket, SOL_SOCKET, SO_ERROR, &error, &length) != 0) error = errno;
        if (error == 0) {
            m_connected = true;
            return Progress::Connected;
        }
        m_failure = ErrorText(error);
        // Sets the socket to -1, which makes the loop try the next address within this same call.
        Close();
    }
}

// `size` must be above zero: recv also returns 0 for an empty buffer, and that would pass for a
// closed connection.
IoResult TcpConnection::Read(char* buffer, size_t size, size_t& moved) {
    moved = 0;
    const ssize_t got = ::recv(m_socket, buffer, size, 0);
    if (got > 0) {
        moved = size_t(got);
        return IoResult::Moved;
    }
    if (got == 0) return IoResult::Closed;
    if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) return IoResult::Blocked;
    m_failure = "Recv failure: " + ErrorText(errno);
    return IoResult::Failed;
}

// May take only part of the data; the caller sends the rest from `moved` onwards.
IoResult TcpConnection::Write(const char* data, size_t size, size_t& moved) {
    moved = 0;
    const ssize_t sent = ::send(m_socket, data, size, MSG_NOSIGNAL);  // a closed peer fails, no SIGPIPE
    if (sent >= 0) {
        moved = size_t(sent);
        return sent > 0 ? IoResult::Moved : IoResult::Blocked;
    }
    if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) return IoResult::Blocked;
    m_failure = "Send failure: " + ErrorText(errno);
    return IoResult::Failed;
}

}  // namespace engine
