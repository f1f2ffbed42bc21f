/*
 * Gives components their link to the engine: routines and delayed calls are filed in the engine's
 * schedulers with the component as owner, so they can be stopped by owner. Enabling goes through
 * the engine as well, and life tokens let others notice a component's end.
 */
#include "platform/scene/component.h"

#include "platform/runtime/engine.h"
#include "platform/scene/game_object.h"

namespace engine {

Component::~Component() {
    // Token holders share this bool, so they can still read it after the component is freed.
    if (m_alive) *m_alive = false;
}

std::shared_ptr<const bool> Component::lifeToken() {
    if (!m_alive) m_alive = std::make_shared<bool>(!m_destroyed);
    return m_alive;
}

Transform& Component::transform() const {
    return m_gameObject->transform();
}

Engine& Component::engine() const {
    return Engine::Current();
}

bool Component::isActiveAndEnabled() const {
    return m_enabled && m_gameObject->activeInHierarchy();
}

void Component::SetEnabled(bool on) {
    if (m_enabled == on) return;
    m_enabled = on;
    // On an inactive or not yet live object only the flag changes; no hook is due.
    if (!m_gameObject->isLive() || !m_gameObject->activeInHierarchy()) return;
    Engine& e = engine();
    if (on)
        e.ActivateComponent(*this);
    else
        e.DisableComponent(*this);
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    Engine& e = engine();
    // An inactive object cannot run routines, as in common engines.
    if (!m_gameObject->activeInHierarchy()) return {};
    return e.routines().Start(this, std::move(routine),
                              {e.time().time(), e.time().realtimeSinceStartup(), e.time().frameCount()});
}

void Component::StopCoroutine(RoutineHandle handle) {
    engine().routines().Stop(handle);
}
void Component::StopAllCoroutines() {
    engine().routines().StopAll(this);
}

void Component::ScheduleInvoke(InvokeKey key, float seconds, std::function<void()> call) {
    Engine& e = engine();
    // The delay becomes a due time on the game clock: 2 seconds asked at 12.5 is due at 14.5.
    e.invokes().Add(this, key, e.time().time() + seconds, std::move(call));
}
void Component::CancelInvokeKey(InvokeKey key) {
    engine().invokes().Cancel(this, &key);
}
void Component::CancelInvoke() {
    // A null key stands for every invocation of this component.
    engine().invokes().Cancel(this, nullptr);
}
bool Component::IsInvokingKey(InvokeKey key) const {
    return engine().invokes().IsInvoking(this, key);
}

}  // namespace engine
