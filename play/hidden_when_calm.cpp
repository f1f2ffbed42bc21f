/*
 * Copies the calm setting every frame, so changes apply mid-effect.
 */
#include "play/hidden_when_calm.h"

#include "base/game_manager.h"
#include "platform/render/world_renderer.h"

void HiddenWhenCalm::LateUpdate() {
    m_renderer->hidden = GameManager::Instance().IsCalmScreen();
}
