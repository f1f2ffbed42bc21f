#pragma once
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace leaderboard {

/// Things the server's threads share one at a time (database connections, replay workers): a thread
/// leases one and hands it back; a new one is opened while fewer than `maxSize` exist, else the thread
/// waits for one.
template <class Resource>
class ResourcePool {
public:
    using Open = std::function<std::unique_ptr<Resource>()>;

    ResourcePool(Open open, size_t maxSize) : m_open(std::move(open)), m_maxSize(maxSize) {}

    class Lease {
    public:
        Lease(ResourcePool& pool, std::unique_ptr<Resource> resource)
            : m_pool(pool), m_resource(std::move(resource)) {}
        ~Lease() { m_pool.GiveBack(std::move(m_resource)); }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        Resource& operator*() const { return *m_resource; }
        Resource* operator->() const { return m_resource.get(); }
        /// It is broken: it is closed instead of handed back.
        void Discard() { m_resource.reset(); }

    private:
        ResourcePool& m_pool;
        std::unique_ptr<Resource> m_resource;
    };

    /// One for this thread; whatever opening one throws, this throws.
    Lease Take() {
        std::unique_lock lock(m_mutex);
        m_available.wait(lock, [&] { return !m_idle.empty() || m_openCount < m_maxSize; });
        if (!m_idle.empty()) {
            std::unique_ptr<Resource> resource = std::move(m_idle.back());
            m_idle.pop_back();
            return Lease(*this, std::move(resource));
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
    void GiveBack(std::unique_ptr<Resource> resource) {
        {
            std::lock_guard lock(m_mutex);
            if (resource)
                m_idle.push_back(std::move(resource));
            else
                --m_openCount;
        }
        m_available.notify_one();
    }

    Open m_open;
    const size_t m_maxSize;
    std::mutex m_mutex;
    std::condition_variable m_available;
    std::vector<std::unique_ptr<Resource>> m_idle;
    size_t m_openCount = 0;
};

}  // namespace leaderboard
