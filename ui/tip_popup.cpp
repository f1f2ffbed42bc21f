/*
 * Shows a help panel that hides itself at start, activates its own object before the popup's, and
 * leaves closing to ClosePopup on the popup.
 */
#include "ui/tip_popup.h"

#include "manager/game_manager.h"
#include "manager/popup_curve.h"
#include "platform/scene/game_object.h"

void TipPopup::Start() {
    gameObject().SetActive(false);
}

void TipPopup::ShowTipPopup() {
    gameObject().SetActive(true);
    m_popupCurve->gameObject().SetActive(true);
}

void TipPopup::OnTouchButton(const std::string& name) {
    GameManager::Instance().PlaySound(CustomEnum::Sound::BTN_COMMON, false);
    if (name == "CLOSE") m_popupCurve->ClosePopup();
}
