/*
 * Checks how a TcpConnection works through a list of addresses, using real loopback sockets.
 * LoopbackPort supplies an address that either takes or refuses connections, and ConnectWithin
 * calls Connect again and again until it reports an outcome or the time is up.
 */
#include "platform/net/private/tcp_connection.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <thread>

using engine::SocketAddress;
using engine::TcpConnection;

namespace {

// A bound loopback port, listening or not (a connection to it is then refused).
struct LoopbackPort {
    // The descriptor's initializer has already run when this body starts, though fd is declared
    // further down. A port that does not listen stays bound, so no other program can take it and
    // answer.
    explicit LoopbackPort(bool listening) {
        sockaddr_in bound{};
        bound.sin_family = AF_INET;
        bound.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&bound), sizeof bound), 0);
        if (listening) {
            EXPECT_EQ(::listen(fd, 4), 0);
        }
        // getsockname reads the length as the room available and writes back the size used, so it
        // has to be set first.
        address.length = sizeof bound;
        EXPECT_EQ(::getsockname(fd, reinterpret_cast<sockaddr*>(&address.storage), &address.length), 0);
    }
    ~LoopbackPort() { ::close(fd); }
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    SocketAddress address;
};

// Still returns Connecting when the limit passes, which the callers' comparisons then report as a
// failure.
TcpConnection::Progress ConnectWithin(TcpConnection& connection, std::chrono::seconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    TcpConnection::Progress progress = connection.Connect();
    while (progress == TcpConnection::Progress::Connecting && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::yield();
        progress = connection.Connect();
    }
    return progress;
}

}  // namespace

TEST(TcpConnection, TriesEachAddressInTurnUntilOneTakes) {
    const LoopbackPort refusing(false);
    const LoopbackPort listening(true);
    TcpConnection connection({refusing.address, listening.address});
    EXPECT_EQ(ConnectWithin(connection, std::chrono::seconds(5)), TcpConnection::Progress::Connected);

    // With no address left to try, the connection fails and reports the system's text for the
    // refusal.
    TcpConnection refused({refusing.address, refusing.address});
    EXPECT_EQ(ConnectWithin(refused, std::chrono::seconds(5)), TcpConnection::Progress::Failed);
    EXPECT_EQ(refused.failure(), std::strerror(ECONNREFUSED));
}
