/*
 * Carries out the logo timeline's cues: brings Pello to the front, then moves the game to PLAY,
 * and releases the logo's pictures on destruction.
 */
#include "screens/logo/logo.h"

#include "assets/art/art.h"
#include "assets/art/art_catalogue.h"
#include "base/game_manager.h"
#include "platform/render/assets.h"
#include "platform/runtime/engine.h"
#include "platform/scene/game_object.h"
#include "platform/ui/rect_transform.h"

void Logo::SetPelloZ() {
    // Later siblings are drawn over earlier ones, which puts him before the mark.
    if (m_logoPelloTr) m_logoPelloTr->transform().SetAsLastSibling();
}

void Logo::EndFrame() {
    Invoke(&Logo::InvokeSetState, 1.0f);
}

void Logo::InvokeSetState() {
    GameManager::Instance().SetGameState(CustomEnum::GameState::PLAY);
}

void Logo::OnDestroy() {
    for (const ArtEntry& e : AllArt())
        if (const engine::Sprite* sprite = Art(e.id); sprite && LoadOf(e.id) == ArtLoad::Logo)
            engine().assets().Release(*sprite);
}
