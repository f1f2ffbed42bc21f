/*
 * Joins a component to the world it lives in, which it finds through its object and scene.
 * Coroutines and delayed calls are passed to the world's schedulers with the component as their
 * owner. All this needs the object pointer, which GameObject::Attach sets after construction, so a
 * constructor can't use it.
 */
#include "platform/scene/component.h"

#include "platform/core/time.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/world.h"

namespace engine {

Component::~Component() {
    // Tokens share this flag and may outlive the component; the write is how they learn of its
    // end.
    if (m_alive) *m_alive = false;
}

std::shared_ptr<const bool> Component::lifeToken() {
    // Starts from m_destroyed, so a token first asked for after destruction is false from the
    // beginning.
    if (!m_alive) m_alive = std::make_shared<bool>(!m_destroyed);
    return m_alive;
}

Transform& Component::transform() const {
    return m_gameObject->transform();
}

World& Component::world() const {
    return m_gameObject->scene().world();
}

Engine& Component::engine() const {
    return world().engine();
}

bool Component::isActiveAndEnabled() const {
    return m_enabled && m_gameObject->activeInHierarchy();
}

void Component::SetEnabled(bool on) {
    if (m_enabled == on) return;
    m_enabled = on;
    // On an object that isn't live or active only the flag changes, and no hook is due yet.
    if (!m_gameObject->isLive() || !m_gameObject->activeInHierarchy()) return;
    World& w = world();
    if (on)
        w.ActivateComponent(*this);
    else
        w.DisableComponent(*this);
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    World& w = world();
    // An inactive object cannot run routines, as in common engines.
    if (!m_gameObject->activeInHierarchy()) return {};
    const Time& time = w.time();
    return w.routines().Start(this, std::move(routine),
                              {time.time(), time.realtimeSinceStartup(), time.frameCount()});
}

void Component::StopCoroutine(RoutineHandle handle) {
    world().routines().Stop(handle);
}
void Component::ScheduleInvoke(InvokeKey key, float seconds, std::function<void()> call) {
    World& w = world();
    // The due time is absolute: 0.5 seconds asked for at game time 12 falls due at 12.5.
    w.invokes().Add(this, key, w.time().time() + seconds, std::move(call));
}
void Component::CancelInvokeKey(InvokeKey key) {
    world().invokes().Cancel(this, &key);
}
void Component::CancelInvoke() {
    world().invokes().Cancel(this, nullptr);
}
bool Component::IsInvokingKey(InvokeKey key) const {
    return world().invokes().IsInvoking(this, key);
}

}  // namespace engine
