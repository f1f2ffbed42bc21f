/*
 * Shows and hides the tip popup: Start hides the whole layer, ShowTipPopup activates the layer and
 * then the panel, and CLOSE leaves the closing to PopupCurve.
 */
#include "screens/tip/tip_popup.h"

#include "base/game_manager.h"
#include "platform/scene/game_object.h"
#include "widgets/popup_curve.h"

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
