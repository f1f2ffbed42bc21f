#include "screens/logo/logo.h"

#include "base/game_manager.h"
#include "platform/scene/game_object.h"
#include "platform/ui/rect_transform.h"

void Logo::SetPelloZ() {
    if (m_logoPelloTr) m_logoPelloTr->transform().SetAsLastSibling();
}

void Logo::EndFrame() {
    Invoke(&Logo::InvokeSetState, 1.0f);
}

void Logo::InvokeSetState() {
    GameManager::Instance().SetGameState(CustomEnum::GameState::PLAY);
}
