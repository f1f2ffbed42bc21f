#pragma once
#include <functional>
#include <vector>

#include "platform/scene/component.h"

namespace engine {

/// Timed invocations of component methods on game time.
class InvokeScheduler {
public:
    void Add(Component* owner, Component::InvokeKey key, double due, std::function<void()> call);
    void Cancel(const Component* owner, const Component::InvokeKey* key);  // all of owner's when key is null
    bool IsInvoking(const Component* owner, const Component::InvokeKey& key) const;
    /// Calls every invocation that is due; those added by a call fire on a later tick at the earliest.
    void Tick(double gameTime);
    size_t count() const { return m_entries.size(); }

private:
    struct Entry {
        Component* owner;
        Component::InvokeKey key;
        double due;
        std::function<void()> call;
        bool dead;
    };
    std::vector<Entry> m_entries;
    int m_ticking = 0;
};

}  // namespace engine
