/*
 * Opens and closes the credits popup and scrolls its list by key; the object starts inactive, so
 * nothing shows until ShowCreditsUI activates it and starts the popup's opening.
 */
#include "screens/credits/credits_ui.h"

#include "base/game_manager.h"
#include "platform/input/input.h"
#include "platform/runtime/engine.h"
#include "platform/scene/game_object.h"
#include "widgets/popup_curve.h"
#include "widgets/scroll_view.h"

void CreditsUI::Start() {
    gameObject().SetActive(false);
}

void CreditsUI::ShowCreditsUI() {
    gameObject().SetActive(true);
    m_popupCurve->ShowPopup();
}

void CreditsUI::OnTouchButton(const std::string& name) {
    GameManager::Instance().PlaySound(CustomEnum::Sound::BTN_COMMON, false);
    if (name == "CLOSE") m_popupCurve->ClosePopup();
}

void CreditsUI::Update() {
    // The keys are the list's while it is open: nothing beneath it moves with them.
    engine::Input& input = engine().input();
    // Up passes -1 and Down passes 1; with both pressed in one frame, both calls are made, Up
    // first.
    for (auto [key, items] : {std::pair{engine::Key::Up, -1.0f}, std::pair{engine::Key::Down, 1.0f}}) {
        if (!input.GetKeyDown(key)) continue;
        input.ConsumeKeyDown(key);
        m_scrollView->ScrollBy(items);
    }
}
