#pragma once
#include <functional>
#include <vector>

#include "platform/routine/invoke_key.h"

namespace engine {

class Component;

/// Timed invocations of component methods on game time.
class InvokeScheduler {
public:
    void Add(Component* owner, InvokeKey key, double due, std::function<void()> call);
    void Cancel(const Component* owner, const InvokeKey* key);  // all of owner's when key is null
    bool IsInvoking(const Component* owner, const InvokeKey& key) const;
    /// Calls every invocation that is due; those added by a call fire on a later tick at the earliest.
    void Tick(double gameTime);
    size_t count() const { return m_entries.size(); }

private:
    struct Entry {
        Component* owner;
        InvokeKey key;
        double due;
        std::function<void()> call;
        bool dead;
    };
    std::vector<Entry> m_entries;
    int m_ticking = 0;
};

}  // namespace engine
