#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "platform/net/private/name_lookup.h"

namespace engine {

/// How far a read or a write got without waiting.
enum class IoResult {
    Moved,    // some bytes
    Blocked,  // none yet: try again later
    Closed,   // the peer closed the connection (reads only)
    Failed
};

/// A TCP connection, made without waiting to each of a host's addresses in turn until one takes, and read
/// and written without waiting. Closed when it goes.
class TcpConnection {
public:
    explicit TcpConnection(std::vector<SocketAddress> addresses);
    ~TcpConnection();
    TcpConnection(const TcpConnection&) = delete;
    TcpConnection& operator=(const TcpConnection&) = delete;

    enum class Progress { Connecting, Connected, Failed };
    /// Moves the connection on; Failed once every address has refused it (failure() says why).
    Progress Connect();
    IoResult Read(char* buffer, size_t size, size_t& moved);
    IoResult Write(const char* data, size_t size, size_t& moved);

    int socket() const { return m_socket; }
    /// The reason of the last attempt or transfer that failed.
    const std::string& failure() const { return m_failure; }

private:
    bool TryNextAddress();
    void Close();

    std::vector<SocketAddress> m_addresses;
    size_t m_next = 0;
    int m_socket = -1;
    bool m_connected = false;
    std::string m_failure;
};

}  // namespace engine
