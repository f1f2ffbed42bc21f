#include "play/fire_maker.h"

#include <algorithm>

#include "platform/core/random.h"
#include "platform/scene/game_object.h"
#include "play/fire_cracker.h"

namespace {
// Room for the few fireworks of a type that ever play at once, so the pools never grow mid-run.
constexpr size_t kPoolCapacity = 8;
}  // namespace

void FireMaker::OnEnable() {
    // Made whenever the spawner comes to life, so one shown again after a hide has pools to use.
    m_fireCrackerList.assign(FIRE_TYPE_COUNT, {});
    m_fireCrackerStack.assign(FIRE_TYPE_COUNT, {});
    for (auto& list : m_fireCrackerList) list.reserve(kPoolCapacity);
    for (auto& stack : m_fireCrackerStack) stack.reserve(kPoolCapacity);
}

void FireMaker::OnDisable() {
    StopCoroutine(m_startRoutine);
    // Fireworks still playing stay as they are; once finished they find no pool and stay hidden away
    // under the spawner.
    m_fireCrackerList.clear();
    m_fireCrackerStack.clear();
}

void FireMaker::StartFireCracker() {
    m_startRoutine = StartCoroutine(CStartFireCracker());
}

engine::Routine FireMaker::CStartFireCracker() {
    while (true) {
        AddFireCracker();
        co_await engine::WaitForSeconds(FIRE_INTERVAL);
    }
}

void FireMaker::AddFireCracker() {
    if (m_fireCrackerList.empty()) return;
    int type = engine().random().Range(0, FIRE_TYPE_COUNT);
    std::vector<engine::GameObject*>& stack = m_fireCrackerStack[size_t(type)];
    engine::GameObject* object = nullptr;
    if (!stack.empty()) {
        object = stack.back();
        stack.pop_back();
    } else {
        if (!m_fireCracker[size_t(type)]) return;  // a scene that gave no template for this type
        object = &world().Instantiate(m_fireCracker[size_t(type)], &transform());
    }
    FireCracker* fire = object->GetComponent<FireCracker>();
    object->SetActive(true);
    ++m_fireworksSet;
    fire->Init(this, type, m_cameraTr->position().y);
    m_fireCrackerList[size_t(type)].push_back(fire);
}

void FireMaker::RemoveFireCracker(FireCracker& fire) {
    if (m_fireCrackerList.empty()) return;
    std::vector<FireCracker*>& list = m_fireCrackerList[size_t(fire.FireType())];
    auto it = std::find(list.begin(), list.end(), &fire);
    // Only a firework that is playing goes back: pooling one twice would hand it to two fireworks.
    if (it == list.end()) return;
    list.erase(it);
    fire.gameObject().SetActive(false);
    m_fireCrackerStack[size_t(fire.FireType())].push_back(&fire.gameObject());
}

std::span<FireCracker* const> FireMaker::playing(int type) const {
    if (m_fireCrackerList.empty()) return {};
    return m_fireCrackerList[size_t(type)];
}

std::span<engine::GameObject* const> FireMaker::pooled(int type) const {
    if (m_fireCrackerStack.empty()) return {};
    return m_fireCrackerStack[size_t(type)];
}
