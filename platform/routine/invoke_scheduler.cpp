/*
 * Keeps timed calls in one flat list and fires those that are due. Cancelling or firing marks an
 * entry dead, and dead entries are erased only when no tick is walking the list.
 */
#include "platform/routine/invoke_scheduler.h"

#include <algorithm>

namespace engine {

namespace {
// A call due at 2.0 fires at 1.9999995, so rounding in the clock does not hold it back a frame.
constexpr double kTimeEpsilon = 1e-6;
}

void InvokeScheduler::Add(Component* owner, InvokeKey key, double due, std::function<void()> call) {
    m_entries.push_back({owner, key, due, std::move(call), false});
}

void InvokeScheduler::Cancel(const Component* owner, const InvokeKey* key) {
    for (auto& e : m_entries)
        if (e.owner == owner && (!key || e.key == *key)) e.dead = true;
    // A callback may cancel during a tick, and erasing then would shift entries under Tick's
    // index; its closing sweep removes them instead.
    if (m_ticking == 0)
        m_entries.erase(
            std::remove_if(m_entries.begin(), m_entries.end(), [](const Entry& e) { return e.dead; }),
            m_entries.end());
}

bool InvokeScheduler::IsInvoking(const Component* owner, const InvokeKey& key) const {
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [&](const Entry& e) { return !e.dead && e.owner == owner && e.key == key; });
}

void InvokeScheduler::Tick(double gameTime) {
    ++m_ticking;
    const size_t n = m_entries.size();
    for (size_t i = 0; i < n; ++i) {
        if (m_entries[i].dead || gameTime + kTimeEpsilon < m_entries[i].due) continue;
        m_entries[i].dead = true;
        auto call = std::move(m_entries[i].call);  // the vector may grow inside the call
        call();
    }
    --m_ticking;
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(), [](const Entry& e) { return e.dead; }),
                    m_entries.end());
}

}  // namespace engine
