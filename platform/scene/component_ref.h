#pragma once
#include <memory>

#include "platform/scene/component.h"

namespace engine {

/// A checked handle to a component: Get() is null once the component has been destroyed (its scene
/// unloaded), so a late callback can tell that its target is gone instead of touching freed memory.
template <class T>
class ComponentRef {
public:
    ComponentRef() = default;
    explicit ComponentRef(T& component) : m_alive(component.lifeToken()), m_component(&component) {}

    T* Get() const { return m_alive && *m_alive ? m_component : nullptr; }

private:
    std::shared_ptr<const bool> m_alive;
    T* m_component = nullptr;
};

}  // namespace engine
