#pragma once
#include <functional>
#include <memory>

#include "platform/routine/invoke_key.h"
#include "platform/routine/routine.h"

namespace engine {

class Engine;
class GameObject;
class World;
class Transform;
class Collider2D;
struct Collision2D;

/// Behaviour attached to a GameObject. Every hook is optional; the engine calls them in a
/// deterministic order (creation order within each phase of the frame).
class Component {
public:
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *m_gameObject; }
    Transform& transform() const;
    bool enabled() const { return m_enabled; }
    void SetEnabled(bool on);
    /// Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;
    /// The world the component lives in: its clocks, schedulers and the engine's subsystems.
    World& world() const;
    /// The engine that runs the world, for the game's components.
    Engine& engine() const;
    /// True until the component is destroyed; what a ComponentRef checks.
    std::shared_ptr<const bool> lifeToken();

    /// Runs the routine's first step now; later steps run once a frame until it ends or its object
    /// is deactivated or destroyed.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);

    /// Calls `method` on this component after `seconds` of game time (cancelled with the component).
    template <class T>
    void Invoke(void (T::*method)(), float seconds) {
        T* self = static_cast<T*>(this);
        ScheduleInvoke(InvokeKey::Of(method), seconds, [self, method] { (self->*method)(); });
    }
    template <class T>
    void CancelInvoke(void (T::*method)()) {
        CancelInvokeKey(InvokeKey::Of(method));
    }
    void CancelInvoke();
    template <class T>
    bool IsInvoking(void (T::*method)()) const {
        return IsInvokingKey(InvokeKey::Of(method));
    }

protected:
    Component() = default;

    /// When the component comes to life on an active object (or at its object's first activation).
    virtual void Awake() {}
    /// Each time the component becomes enabled on an active object.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Before the first Update of the enabled component.
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDestroy() {}
    /// After the physics step in which this body began touching another; the normal is seen from this body.
    /// Like the trigger call, it reaches disabled components of an active object too, so they can wake up.
    virtual void OnCollisionEnter2D(const Collision2D&) {}
    /// After the physics step in which a trigger and a collider began overlapping; the argument is the
    /// other collider.
    virtual void OnTriggerEnter2D(Collider2D&) {}
    /// When the application is paused (true) or resumed (false).
    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class World;
    friend class PhysicsWorld;

    void ScheduleInvoke(InvokeKey key, float seconds, std::function<void()> call);
    void CancelInvokeKey(InvokeKey key);
    bool IsInvokingKey(InvokeKey key) const;

    GameObject* m_gameObject = nullptr;
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_started = false;
    bool m_destroyed = false;
    bool m_enableCalled = false;    // OnEnable ran and OnDisable has not yet
    std::shared_ptr<bool> m_alive;  // made by the first lifeToken()
};

}  // namespace engine
