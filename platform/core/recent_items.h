#pragma once
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

/// The last `N` items of a session, oldest first, and how many came in all: a record that a long
/// session cannot grow. Adding allocates nothing once the list is full.
template <class T, size_t N>
class RecentItems {
    static_assert(N > 0);

public:
    RecentItems() { m_items.reserve(N); }

    void Add(T item) {
        if (m_items.size() == N) m_items.erase(m_items.begin());
        m_items.push_back(std::move(item));
        ++m_total;
    }
    const std::vector<T>& items() const { return m_items; }
    T& back() { return m_items.back(); }
    /// Every item added so far, those no longer kept included.
    int64_t total() const { return m_total; }

private:
    std::vector<T> m_items;
    int64_t m_total = 0;
};

}  // namespace engine
