#pragma once
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace leaderboard {

/// Database connections shared by the server's threads: a thread leases one for a transaction and hands
/// it back; a new one is opened while fewer than `maxSize` exist, else the thread waits for one.
template <class Connection>
class ConnectionPool {
public:
    using Open = std::function<std::unique_ptr<Connection>()>;

    ConnectionPool(Open open, size_t maxSize) : m_open(std::move(open)), m_maxSize(maxSize) {}

    class Lease {
    public:
        Lease(ConnectionPool& pool, std::unique_ptr<Connection> connection)
            : m_pool(pool), m_connection(std::move(connection)) {}
        ~Lease() { m_pool.GiveBack(std::move(m_connection)); }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        Connection& operator*() const { return *m_connection; }
        Connection* operator->() const { return m_connection.get(); }
        /// The connection is broken: it is closed instead of handed back.
        void Discard() { m_connection.reset(); }

    private:
        ConnectionPool& m_pool;
        std::unique_ptr<Connection> m_connection;
    };

    /// A connection for this thread; whatever opening one throws, this throws.
    Lease Take() {
        std::unique_lock lock(m_mutex);
        m_available.wait(lock, [&] { return !m_idle.empty() || m_openCount < m_maxSize; });
        if (!m_idle.empty()) {
            std::unique_ptr<Connection> connection = std::move(m_idle.back());
            m_idle.pop_back();
            return Lease(*this, std::move(connection));
        }
        ++m_openCount;
        lock.unlock();
        try {
            return Lease(*this, m_open());
        } catch (...) {
            GiveBack(nullptr);
            throw;
        }
    }

private:
    void GiveBack(std::unique_ptr<Connection> connection) {
        {
            std::lock_guard lock(m_mutex);
            if (connection)
                m_idle.push_back(std::move(connection));
            else
                --m_openCount;
        }
        m_available.notify_one();
    }

    Open m_open;
    const size_t m_maxSize;
    std::mutex m_mutex;
    std::condition_variable m_available;
    std::vector<std::unique_ptr<Connection>> m_idle;
    size_t m_openCount = 0;
};

}  // namespace leaderboard
