/*
 * Builds a column of carpets from one template, where a carpet's place in the list gives both its
 * index and its height.
 */
#include "gameplay/carpet_root.h"

#include "common/config.h"
#include "gameplay/carpet.h"

void CarpetRoot::AddCarpet(bool isShowCreate) {
    engine::GameObject& object = engine().Instantiate(m_carpetTemplate, &transform());
    Carpet* carpet = object.GetComponent<Carpet>();
    carpet->m_index = int(m_carpetList.size());
    object.transform().SetLocalPosition({0, Config::CARPET_Y * float(carpet->m_index), 0});
    // With isShowCreate, carpets above index 0 stay hidden until ShowCreate activates the whole
    // list.
    object.SetActive(!isShowCreate || carpet->m_index == 0);
    m_carpetList.push_back(carpet);
}

Carpet* CarpetRoot::GetCarpet(int index) const {
    return index >= 0 && size_t(index) < m_carpetList.size() ? m_carpetList[size_t(index)] : nullptr;
}

void CarpetRoot::ShowCreate() {
    for (Carpet* c : m_carpetList) c->gameObject().SetActive(true);
}
