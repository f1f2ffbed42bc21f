#include "play/carpet_root.h"

#include "base/config.h"
#include "base/game_manager.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "play/carpet.h"
#include "play/play_scene.h"

namespace {
// The bottom edge of the view lies this far under its centre.
constexpr float kViewHalfHeight = Config::SCREEN_HALF_RECT_Y;
}  // namespace

void CarpetRoot::Awake() {
    // Room for the whole column up front, so recycling during play never grows them.
    m_carpetStack.reserve(kLiveCarpets);
    m_carpetList.reserve(kLiveCarpets + 1);
}

void CarpetRoot::AddCarpet(bool isShowCreate) {
    StartCoroutine(CAddCarpet(isShowCreate));
}

engine::Routine CarpetRoot::CAddCarpet(bool isShowCreate) {
    AddCarpetNow(isShowCreate);
    co_await engine::NextFrame();
}

void CarpetRoot::AddCarpetNow(bool isShowCreate) {
    engine::GameObject* object = nullptr;
    if (!m_carpetStack.empty()) {
        object = m_carpetStack.back();
        m_carpetStack.pop_back();
    } else if (m_carpetPf) {
        object = &world().Instantiate(m_carpetPf);
    }
    if (!object) return;
    if (!object->activeSelf()) object->SetActive(true);

    Carpet* carpet = object->GetComponentInChildren<Carpet>(true);
    if (!carpet) return;
    carpet->transform().SetParent(&transform(), true);
    PlayScene* playScene = PlayScene::Instance();
    int carpetStep = playScene ? playScene->GetCarpetStep() : 0;
    carpet->Init(m_carpetIndex, carpetStep, m_carpetList.empty(), isShowCreate);
    ++m_carpetIndex;
    m_carpetList.push_back(carpet);
}

Carpet* CarpetRoot::GetCarpet(int index) const {
    if (m_carpetList.empty() || index < 0 || index >= int(m_carpetList.size())) return nullptr;
    return m_carpetList[size_t(index)];
}

int CarpetRoot::ListPosition(int carpetIndex) const {
    for (size_t i = 0; i < m_carpetList.size(); ++i)
        if (m_carpetList[i]->CarpetIndex() == carpetIndex) return int(i);
    return -1;
}

Carpet* CarpetRoot::GetUpCarpet(const Carpet* currentCarpet) const {
    if (m_carpetList.size() < 2 || !currentCarpet) return nullptr;
    int i = ListPosition(currentCarpet->CarpetIndex());
    return i < 0 ? nullptr : GetCarpet(i + 1);
}

Carpet* CarpetRoot::GetDownCarpet(const Carpet* currentCarpet) const {
    if (m_carpetList.size() < 2 || !currentCarpet) return nullptr;
    int i = ListPosition(currentCarpet->CarpetIndex());
    return i < 0 ? nullptr : GetCarpet(i - 1);
}

float CarpetRoot::GetMadDirX(const Carpet* carpet, bool isDoubleJump) const {
    if (m_carpetList.empty()) return 0;
    int from = carpet ? ListPosition(carpet->CarpetIndex()) : -1;
    int target = (from < 0 ? 0 : from) + (isDoubleJump ? 2 : 1);
    // Past the top of the column (never during play): the highest carpet there is.
    const Carpet* up = GetCarpet(target);
    if (!up) up = m_carpetList.back();
    return up->transform().localPosition().x;
}

void CarpetRoot::RemoveOutCarpetFromCamera(float cameraY) {
    float bottom = cameraY - kViewHalfHeight;
    // Each removal appends a new carpet far above the view; only the old front can be low enough.
    for (size_t i = 0; i < m_carpetList.size();) {
        Carpet* carpet = m_carpetList[i];
        if (carpet->transform().position().y < bottom) {
            RemoveCarpet(carpet);
            continue;
        }
        ++i;
    }
}

void CarpetRoot::RemoveCarpet(Carpet* carpet) {
    if (m_carpetList.empty()) return;
    std::erase(m_carpetList, carpet);
    carpet->gameObject().SetActive(false);
    m_carpetStack.push_back(&carpet->gameObject());
    // What the add routine does after its first step is only to wait a frame; run that step directly so
    // recycling in mid-play does not allocate a routine.
    AddCarpetNow(false);
}

void CarpetRoot::CarpetLeave(int carpetIndex) {
    int i = ListPosition(carpetIndex);
    if (i >= 0) m_carpetList[size_t(i)]->SetIsLeave(true);
}

void CarpetRoot::ShowCreate() {
    StartCoroutine(CShowCreate());
}

engine::Routine CarpetRoot::CShowCreate() {
    for (int i = 0; i < int(m_carpetList.size()); ++i) {
        m_carpetList[size_t(i)]->ShowCreate();
        if (i <= 3) GameManager::Instance().PlaySound(CustomEnum::Sound::START_CARPET, false);
        co_await engine::WaitForSeconds(0.1);
    }
}
