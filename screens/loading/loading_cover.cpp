/*
 * Compares the runner's loading count with the last one seen and switches the loading screen when
 * it changes.
 */
#include "screens/loading/loading_cover.h"

#include "base/services/net_manager.h"
#include "platform/scene/game_object.h"

void LoadingCover::Awake() {
    NetManager& runner = NetManager::Instance();
    m_runner = engine::ComponentRef<NetManager>(runner);
    m_seenCount = runner.loadingCount();
}

void LoadingCover::LateUpdate() {
    const NetManager* runner = m_runner.Get();
    // Without a runner the screen stays as it is.
    if (!runner) return;
    const int count = runner->loadingCount();
    if (count != m_seenCount) m_loadingObj->SetActive(count > m_seenCount);
    m_seenCount = count;
}
