#pragma once
#include <sys/socket.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/background_job.h"

namespace engine {

/// One address a host name stands for, as connect() takes it.
struct SocketAddress {
    sockaddr_storage storage{};
    socklen_t length = 0;
};

/// The addresses of a host, in the order the system prefers them (IPv6 and IPv4 alike). getaddrinfo
/// blocks for as long as the name servers take, so a name is looked up on a thread of its own; an
/// address in numbers is read at once. A look-up let go of runs on alone to its end.
class NameLookup {
public:
    NameLookup(const std::string& host, uint16_t port);

    /// Whether the look-up has ended, without waiting; then addresses() or failure() holds its outcome.
    bool Poll();
    const std::vector<SocketAddress>& addresses() const { return m_addresses; }
    const std::string& failure() const { return m_failure; }

private:
    struct Shared;
    std::vector<SocketAddress> m_addresses;
    std::string m_failure;
    std::shared_ptr<Shared> m_shared;  // while the thread looks the name up
    BackgroundJob m_job;
};

}  // namespace engine
