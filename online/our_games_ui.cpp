/*
 * Opens the more-games panel with its localised description and handles its buttons. Closing only
 * sets the popup curve's m_isClose flag; nothing is deactivated here at that moment.
 */
#include "online/our_games_ui.h"

#include "manager/game_manager.h"
#include "manager/popup_curve.h"
#include "platform/scene/game_object.h"
#include "platform/ui/ui_text.h"

void OurGamesUI::Start() {
    gameObject().SetActive(false);
}

void OurGamesUI::ShowOurGamesUI() {
    gameObject().SetActive(true);
    m_popupCurve->gameObject().SetActive(true);
    m_descText->SetText(
        GameManager::Instance().GetLanguageText(CustomEnum::LanguageTextType::COMM_MOREGAMES));
}

void OurGamesUI::OnTouchButton(const std::string& name) {
    GameManager::Instance().PlaySound(CustomEnum::Sound::BTN_COMMON, false);
    if (name == "CLOSE") m_popupCurve->m_isClose = true;
}
