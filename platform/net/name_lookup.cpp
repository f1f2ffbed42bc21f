/*
 * Turns a host and port into socket addresses without making the caller wait for a name query. A
 * host written in numbers is settled in the constructor; a name goes to a background job that
 * leaves its result in Shared, from where Poll moves it once done is set.
 */
#include "platform/net/private/name_lookup.h"

#include <netdb.h>

#include <cstring>
#include <mutex>

namespace engine {

// Owned jointly with the job, which can thus still write here after the NameLookup is gone.
struct NameLookup::Shared {
    std::mutex mutex;
    bool done = false;
    std::vector<SocketAddress> addresses;
    std::string failure;
};

namespace {

// The host's addresses, none when getaddrinfo's `result` says why.
std::vector<SocketAddress> Look(const std::string& host, uint16_t port, int flags, int& result) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = flags | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    result = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found);
    std::vector<SocketAddress> addresses;
    for (const addrinfo* a = result == 0 ? found : nullptr; a; a = a->ai_next) {
        if (a->ai_addrlen > sizeof(sockaddr_storage)) continue;
        SocketAddress& address = addresses.emplace_back();
        std::memcpy(&address.storage, a->ai_addr, a->ai_addrlen);
        address.length = a->ai_addrlen;
    }
    if (found) freeaddrinfo(found);
    return addresses;
}

std::string Failure(const std::string& host, int result) {
    // A result of 0 means the call succeeded but left no usable address.
    return "Could not resolve host: " + host + " (" + (result ? gai_strerror(result) : "no address") + ")";
}

}  // namespace

NameLookup::NameLookup(const std::string& host, uint16_t port) {
    int result = 0;
    // AI_NUMERICHOST makes getaddrinfo refuse names instead of querying for them.
    m_addresses = Look(host, port, AI_NUMERICHOST, result);
    if (!m_addresses.empty()) return;
    m_shared = std::make_shared<Shared>();
    m_job = BackgroundJob([shared = m_shared, host, port](const std::atomic<bool>&) {
        int lookedUp = 0;
        std::vector<SocketAddress> addresses = Look(host, port, 0, lookedUp);
        // Locked only after the look-up, so Poll is not held up by it.
        std::lock_guard lock(shared->mutex);
        if (addresses.empty()) shared->failure = Failure(host, lookedUp);
        shared->addresses = std::move(addresses);
        shared->done = true;
    });
}

bool NameLookup::Poll() {
    // Null when the host was numeric or an earlier Poll took the result.
    if (!m_shared) return true;
    {
        std::lock_guard lock(m_shared->mutex);
        if (!m_shared->done) return false;
        m_addresses = std::move(m_shared->addresses);
        m_failure = std::move(m_shared->failure);
    }
    // Outside the lock's scope, as this may destroy the mutex.
    m_shared.reset();
    return true;
}

}  // namespace engine
